// Holding Escape goes back to the castle battle's main menu after a short tap sound and fade.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/scene/AssetCodec.h"
#include "platform/scene/TypeRegistry.h"

#include <string>

namespace tf {

// Holding Escape goes back to the castle battle's main menu after a short tap sound and fade.
class BACKTOMENU : public Component {
public:
    AssetRef<AudioClip> menuTapSfx;

    static void reflect(Reflector<BACKTOMENU>& r);

    void onUpdate() override;
    void playSfx(const AssetRef<AudioClip>& _sfx);

private:
    Routine quitLevel(std::string _level);
};

} // namespace tf
