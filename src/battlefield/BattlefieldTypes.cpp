// Registers the conquest battlefield's components and shared values.
#include "battlefield/BattlefieldTypes.h"

#include "battlefield/InputManager.h"
#include "battlefield/baseManager.h"
#include "battlefield/ConquestState.h"
#include "battlefield/globalTextMeshManager.h"
#include "battlefield/globalTouchManager.h"
#include "battlefield/pathManager.h"
#include "battlefield/sceneGraph.h"
#include "battlefield/troopAudioManager.h"
#include "battlefield/troopMover.h"

namespace tf {

void registerBattlefieldTypes() {
    TypeRegistry& registry = TypeRegistry::instance();
    registry.addComponent<sceneGraph>("sceneGraph");
    registry.addComponent<pathManager>("pathManager");
    registry.addComponent<baseManager>("baseManager");
    registry.addComponent<troopMover>("troopMover");
    registry.addComponent<globalTouchManager>("globalTouchManager");
    registry.addComponent<InputManager>("InputManager");
    registry.addComponent<globalTextMeshManager>("globalTextMeshManager");
    registry.addComponent<troopAudioManager>("troopAudioManager");

    registry.addShared<sceneGraph>("sceneGraph");
    registry.addShared<globalTouchManager>("globalTouchManager");
    registry.addShared<InputManager>("InputManager");
    registry.addShared<MatchState>("gameManager");
}

} // namespace tf
