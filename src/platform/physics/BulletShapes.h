// A Bullet shape made from a collider's geometry, together with the triangles it reads from.
#pragma once

#include "platform/physics/ColliderShape.h"

#include <memory>

class btCollisionShape;
class btTriangleMesh;

namespace tf {

// A Bullet shape made from a collider's geometry, together with the triangles it reads from.
// Empty when there is nothing to collide with (a mesh without triangles).
struct BulletShape {
    BulletShape();
    ~BulletShape();
    BulletShape(BulletShape&&) noexcept;
    BulletShape& operator=(BulletShape&&) noexcept;

    std::unique_ptr<btTriangleMesh> triangles; // declared first so it outlives the shape
    std::unique_ptr<btCollisionShape> shape;
};

// The shape around its own origin (placing `center` is up to the caller). Triangle meshes on
// moving bodies become their convex hull, since a hollow mesh cannot be pushed around.
BulletShape makeBulletShape(const ColliderShape& geometry, bool moving);

} // namespace tf
