// Plays a sprite sheet on the entity's material.
#pragma once

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"

#include <glm/glm.hpp>

namespace tf {

// Plays a sprite sheet on the entity's material: frames left to right, then row by row from
// the top, at a fixed rate of game time.
class AnimatedTextureUV : public Component {
public:
    int uvAnimationTileX = 1;
    int uvAnimationTileY = 1;
    float framesPerSecond = 10.0f;
    int index = 0;
    glm::vec2 size{1.0f};
    float uIndex = 0.0f;
    float vIndex = 0.0f;
    glm::vec2 offset{0.0f};

    static void reflect(Reflector<AnimatedTextureUV>& r);

    void onUpdate() override;
};

} // namespace tf
