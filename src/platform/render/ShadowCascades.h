// Splits the camera's view into shadow cascades and fits a light view to each.
#pragma once

#include "platform/render/RenderSettings.h"

#include <glm/glm.hpp>

#include <vector>

namespace tf {

struct ShadowView {
    // The camera the shadows are seen through.
    glm::mat4 cameraWorld{1.0f}; // position and rotation, no scale; looks along +z
    float fieldOfView = 60.0f;   // vertical, degrees
    float orthographicSize = 0.0f; // above 0: an orthographic view this many units high each way
    float aspect = 1.0f;
    float nearPlane = 0.3f;
    // The light and what casts.
    glm::vec3 lightDirection{0.0f, -1.0f, 0.0f};
    glm::vec3 casterMin{0.0f}, casterMax{0.0f};
    // The settings.
    float shadowDistance = 60.0f;
    int cascades = 1;
    ShadowProjection projection = ShadowProjection::stableFit;
    int mapSize = 1024;
};

struct ShadowCascade {
    glm::mat4 viewProjection{1.0f}; // world to the light's clip space
    float farDepth = 0.0f;          // distance along the camera's forward where it ends
    float texelSize = 0.0f;         // world units per shadow map texel
};

// 1, 2 or 4 cascades (other counts round down to one of these). Close fit hugs each slice of the
// view for the sharpest shadows; stable fit keeps a fixed size snapped to whole texels, so edges
// hold still while the camera turns and moves.
std::vector<ShadowCascade> fitShadowCascades(const ShadowView& view);

// How many maps a cascade setting asks for.
int cascadeCount(int setting);

} // namespace tf
