// A scene's own background music: one of its tracks, picked at random, looping.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/scene/AssetCodec.h"
#include "platform/scene/TypeRegistry.h"

#include <vector>

namespace tf {

// A scene's own background music: one of its tracks, picked at random, looping.
class bgAudioManager : public Component {
public:
    std::vector<AssetRef<AudioClip>> bgMusicArray;
    AssetRef<AudioClip> currentMusic;

    static void reflect(Reflector<bgAudioManager>& r);

    void onStart() override;
    void playSfx();
};

} // namespace tf
