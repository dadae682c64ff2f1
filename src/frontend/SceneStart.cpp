// The scene-start service: the sound switch applied and no scene change pending.
#include "frontend/SceneStart.h"

#include "battlefield/StoreKeys.h"
#include "frontend/nowLoading.h"
#include "platform/audio/Audio.h"
#include "platform/core/Runtime.h"
#include "platform/store/SettingsStore.h"

namespace tf {

void SceneStart::sceneLoaded() {
    runtime_.shared<nowLoading>().canFade = false;
    Audio* audio = runtime_.findService<Audio>();
    const SettingsStore* store = runtime_.findService<SettingsStore>();
    if (!audio || !store) return;
    // Nothing stored yet is no switch turned off; the battle's HUD reads it stricter.
    const bool switchedOff = store->hasKey(std::string(keys::soundEnabled.name)) && read(*store, keys::soundEnabled) != 1;
    audio->setPaused(switchedOff);
}

} // namespace tf
