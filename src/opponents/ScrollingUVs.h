// Slides a texture across its surface at a steady rate (water, scrolling stripes).
#pragma once

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"

#include <glm/glm.hpp>

#include <string>

namespace tf {

// Slides a texture across its surface at a steady rate (water, scrolling stripes), and the
// surface's bump map with it when asked.
class ScrollingUVs : public Component {
public:
    int materialIndex = 0;
    glm::vec2 uvAnimationRate{1.0f, 0.0f}; // per second
    std::string textureName = "_MainTex";
    bool ScrollBump = true;
    std::string bumpName = "_BumpMap";
    glm::vec2 uvOffset{0.0f};

    static void reflect(Reflector<ScrollingUVs>& r);

    void onLateUpdate() override;
};

} // namespace tf
