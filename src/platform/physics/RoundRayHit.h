// Where a ray first meets a capsule or a sphere.
#pragma once

#include "platform/core/Ray.h"

#include <glm/glm.hpp>

#include <optional>

namespace tf {

struct RoundHit {
    float distance;
    glm::vec3 normal;
};

// Where a ray first meets a capsule (the points within `radius` of the segment a..b; a ball
// when a == b), worked out exactly. Bullet's own ray test on round shapes is only close.
// The ray's direction must be unit length; rays starting inside find nothing.
std::optional<RoundHit> rayHitsCapsule(const Ray& ray, const glm::vec3& a, const glm::vec3& b, float radius);

} // namespace tf
