// Registers the commanders, the waves and the referee.
#include "opponents/OpponentTypes.h"

#include "opponents/gameManager.h"
#include "opponents/endlessManager.h"
#include "opponents/enemyMastermind.h"
#include "opponents/outlanderMastermind.h"
#include "opponents/sirenPlaneManager.h"
#include "opponents/waveCircleManager.h"
#include "platform/scene/TypeRegistry.h"

namespace tf {

void registerOpponentTypes() {
    TypeRegistry& registry = TypeRegistry::instance();
    registry.addComponent<gameManager>("gameManager");
    registry.addComponent<enemyMastermind>("enemyMastermind");
    registry.addComponent<outlanderMastermind>("outlanderMastermind");
    registry.addComponent<waveCircleManager>("waveCircleManager");
    registry.addComponent<sirenPlaneManager>("sirenPlaneManager");
    registry.addComponent<endlessManager>("endlessManager");

    // These two also declare a Statics struct with its own reflect, for state that outlives a
    // single component.
    registry.addShared<enemyMastermind>("enemyMastermind");
    registry.addShared<endlessManager>("endlessManager");
}

} // namespace tf
