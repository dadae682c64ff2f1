// A menu's tap sound, played on the component's own audio source.
#include "frontend/MenuSound.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

namespace tf {

void playMenuSound(Component& owner, const AssetRef<AudioClip>& clip) {
    AudioSource* source = owner.getComponent<AudioSource>();
    if (!source) return;
    source->clip = clip;
    if (!source->isPlaying()) source->play();
}

} // namespace tf
