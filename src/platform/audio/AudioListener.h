// Marks the entity the game is heard from, usually the main camera.
#pragma once

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace tf {

// Marks the entity the game is heard from, usually the main camera. Sound is not placed in
// space, so it holds no settings: master volume and pause belong to the Audio service.
class AudioListener : public Component {
public:
    static void reflect(Reflector<AudioListener>&) {}
};

} // namespace tf
