// Plays its sound once, on the entity's own audio source, as soon as the effect appears.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/scene/AssetCodec.h"
#include "platform/scene/TypeRegistry.h"

namespace tf {

// Plays its sound once, on the entity's own audio source, as soon as the effect appears.
class FxSoundPlayer : public Component {
public:
    AssetRef<AudioClip> sfx;

    static void reflect(Reflector<FxSoundPlayer>& r);

    void onStart() override;
};

} // namespace tf
