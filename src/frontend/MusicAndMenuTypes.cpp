// The music, the small button helpers, the back controls and the loading veil.
#include "frontend/MusicAndMenuTypes.h"

#include "frontend/BACKTOMENU.h"
#include "frontend/backToButton.h"
#include "frontend/bgAudioManager.h"
#include "frontend/buttonStats.h"
#include "frontend/fixButtonPositionOnAllResolutions.h"
#include "frontend/musicPlayer.h"
#include "frontend/musicPlayerAlwaysAlive.h"
#include "frontend/nowLoading.h"
#include "platform/scene/TypeRegistry.h"

namespace tf {

void registerMusicAndMenuTypes() {
    TypeRegistry& registry = TypeRegistry::instance();
    registry.addComponent<musicPlayer>("musicPlayer");
    registry.addComponent<musicPlayerAlwaysAlive>("musicPlayerAlwaysAlive");
    registry.addShared<musicPlayerAlwaysAlive>("musicPlayerAlwaysAlive");
    registry.addComponent<bgAudioManager>("bgAudioManager");
    registry.addComponent<buttonStats>("buttonStats");
    registry.addComponent<fixButtonPositionOnAllResolutions>("fixButtonPositionOnAllResolutions");
    registry.addComponent<backToButton>("backToButton");
    registry.addComponent<BACKTOMENU>("BACKTOMENU");
    registry.addComponent<nowLoading>("nowLoading");
    // This is the state BACKTOMENU reaches through runtime().shared<nowLoading>() to set canFade,
    // with no handle to a veil entity.
    registry.addShared<nowLoading>("nowLoading");
}

} // namespace tf
