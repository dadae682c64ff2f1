// The nearest hit on a solid, switched-on collider in a world whose objects lead to pieces.
#pragma once

#include "platform/physics/Physics.h"

class btCollisionWorld;

namespace tf {

// The nearest hit on a solid, switched-on collider in a world whose objects lead to pieces.
std::optional<RaycastHit> nearestSolidHit(const btCollisionWorld& world, const Ray& ray, float maxDistance);

} // namespace tf
