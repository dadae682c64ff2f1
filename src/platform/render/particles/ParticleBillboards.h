// The corners of particle billboards turned to the camera.
#pragma once

#include "platform/render/WorldSprites.h"

#include <glm/glm.hpp>

namespace tf {

class ParticleSystem;

// The camera's axes in world space, which every billboard turns to.
struct BillboardView {
    glm::vec3 position{0.0f};
    glm::vec3 right{1.0f, 0.0f, 0.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
};

// One square per living particle, facing the camera, farthest first so the blending layers
// right; each carries the particle's colour at its age.
WorldBatch particleBillboards(const ParticleSystem& system, const BillboardView& view);

} // namespace tf
