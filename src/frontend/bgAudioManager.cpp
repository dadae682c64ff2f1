// A scene's own background music: one of its tracks, picked at random, looping.
#include "frontend/bgAudioManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Runtime.h"

namespace tf {

void bgAudioManager::reflect(Reflector<bgAudioManager>& r) {
    r.field("bgMusicArray", &bgAudioManager::bgMusicArray)
        .field("currentMusic", &bgAudioManager::currentMusic)
        .operation("playSfx", &bgAudioManager::playSfx);
}

// With no tracks to draw from, currentMusic keeps the value it was given in the scene and is what
// gets played.
void bgAudioManager::onStart() {
    // Which track plays only changes what is heard: a cosmetic draw.
    if (!bgMusicArray.empty()) {
        const int pick = runtime().cosmeticRandom().range(0, static_cast<int>(bgMusicArray.size()));
        currentMusic = bgMusicArray[static_cast<std::size_t>(pick)];
    }
    playSfx();
}

void bgAudioManager::playSfx() {
    AudioSource* source = getComponent<AudioSource>();
    if (!source) return;
    source->clip = currentMusic;
    source->loop = true;
    if (!source->isPlaying()) source->play();
}

} // namespace tf
