// Gives each new convoy its sound.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/scene/AssetCodec.h"
#include "platform/scene/TypeRegistry.h"

#include <vector>

namespace tf {

// Gives each new convoy its sound: an engine loop, or for about a third of the player's
// convoys a one-off voice taunt. Reads the side and type from the convoy's troopMover.
class troopAudioManager : public Component {
public:
    std::vector<AssetRef<AudioClip>> tauntArray;
    std::vector<AssetRef<AudioClip>> defaultPlaneSfx;
    std::vector<AssetRef<AudioClip>> defaultTankSfx;
    AssetRef<AudioClip> currentSfx;

    static void reflect(Reflector<troopAudioManager>& r);

    void onCreate() override;
    void onStart() override;

    void playTaunt(const AssetRef<AudioClip>& _audio, bool _loop, float _volume);
};

} // namespace tf
