// Plays its sound once, on the entity's own audio source, as soon as the effect appears.
#include "opponents/FxSoundPlayer.h"

#include "platform/audio/AudioSource.h"

namespace tf {

void FxSoundPlayer::reflect(Reflector<FxSoundPlayer>& r) { r.field("sfx", &FxSoundPlayer::sfx); }

void FxSoundPlayer::onStart() {
    if (AudioSource* source = getComponent<AudioSource>(); source && sfx) source->playOneShot(sfx);
}

} // namespace tf
