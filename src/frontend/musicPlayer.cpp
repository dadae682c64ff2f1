// The music that runs on across scenes.
#include "frontend/musicPlayer.h"

#include "platform/audio/AudioSource.h"

namespace tf {

void musicPlayer::reflect(Reflector<musicPlayer>&) {}

void musicPlayer::onUpdate() {
    if (AudioSource* source = getComponent<AudioSource>()) source->setEnabled(true);
}

} // namespace tf
