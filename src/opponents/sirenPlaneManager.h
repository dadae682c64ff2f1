// The warning that a reinforcement wave is coming.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/scene/Assets.h"
#include "platform/scene/TypeRegistry.h"

namespace tf {

// The warning that a reinforcement wave is coming: the siren sounds once and the entity's
// material flashes for 7.5 seconds, then the entity goes.
class sirenPlaneManager : public Component {
public:
    AssetRef<AudioClip> sirenSfx;

    static void reflect(Reflector<sirenPlaneManager>& r);

    void onStart() override;
    void onUpdate() override;
};

} // namespace tf
