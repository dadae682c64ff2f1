// Goes back to an authored scene.
#pragma once

#include "battlefield/TapHit.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ray.h"
#include "platform/scene/AssetCodec.h"
#include "platform/scene/TypeRegistry.h"

#include <string>

namespace tf {

// Goes back to an authored scene, behind the loading veil: a tap on the 3D entity named
// "BackButton" (with its click sound), or Escape.
class backToButton : public Component {
public:
    std::string backTo;
    AssetRef<AudioClip> menuClickSfx;
    TapHit hitInfo;
    Ray ray;

    static void reflect(Reflector<backToButton>& r);

    void onUpdate() override;
    void onLateUpdate() override;
    void playSFX(const AssetRef<AudioClip>& _sfx);

private:
    Routine tapManager();
};

} // namespace tf
