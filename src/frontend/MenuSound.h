// A menu's tap sound, played on the component's own audio source.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Assets.h"

namespace tf {

class Component;

// A menu's tap sound: the clip goes on the component's own audio source, which plays it unless
// it is already playing something.
void playMenuSound(Component& owner, const AssetRef<AudioClip>& clip);

} // namespace tf
