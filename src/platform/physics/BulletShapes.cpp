// A Bullet shape made from a collider's geometry, together with the triangles it reads from.
#include "platform/physics/BulletShapes.h"

#include "platform/physics/BulletConvert.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace tf {

namespace {

std::unique_ptr<btCollisionShape> makeBox(const glm::vec3& halfExtents) {
    auto box = std::make_unique<btBoxShape>(toBullet(halfExtents));
    // Bullet keeps the margin inside a box; a margin thicker than the box would bend it.
    const float thinnest = std::min({halfExtents.x, halfExtents.y, halfExtents.z});
    // A thinnest half extent of 0.02 caps the margin at 0.01.
    box->setMargin(std::min(box->getMargin(), thinnest * 0.5f));
    return box;
}

std::unique_ptr<btCollisionShape> makeCapsule(float radius, float halfLength, int axis) {
    // Bullet wants the full distance between the cap centres, without the caps: half length 0.5
    // and radius 0.3 give 1.0 here and a capsule 1.6 long.
    const btScalar straight = halfLength * 2.0f;
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, straight);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, straight);
    return std::make_unique<btCapsuleShape>(radius, straight);
}

BulletShape makeMesh(const ColliderShape& geometry, bool moving) {
    BulletShape made;
    if (geometry.indices.empty()) return made;
    if (moving) {
        auto hull = std::make_unique<btConvexHullShape>();
        // Passing false puts off the bounds, which are then worked out once after the last point.
        for (const glm::vec3& p : geometry.vertices) hull->addPoint(toBullet(p), false);
        hull->recalcLocalAabb();
        made.shape = std::move(hull);
        return made;
    }
    made.triangles = std::make_unique<btTriangleMesh>();
    // Leftover indices that make no whole triangle are dropped: seven indices give two triangles.
    for (std::size_t i = 0; i + 2 < geometry.indices.size(); i += 3)
        made.triangles->addTriangle(toBullet(geometry.vertices[geometry.indices[i]]),
                                    toBullet(geometry.vertices[geometry.indices[i + 1]]),
                                    toBullet(geometry.vertices[geometry.indices[i + 2]]));
    // The shape keeps a pointer to the triangles rather than a copy, so both must stay together;
    // moving the BulletShape leaves the triangle mesh at the same address.
    made.shape = std::make_unique<btBvhTriangleMeshShape>(made.triangles.get(), true);
    return made;
}

} // namespace

BulletShape::BulletShape() = default;
BulletShape::~BulletShape() = default;
BulletShape::BulletShape(BulletShape&&) noexcept = default;
BulletShape& BulletShape::operator=(BulletShape&&) noexcept = default;

BulletShape makeBulletShape(const ColliderShape& geometry, bool moving) {
    BulletShape made;
    switch (geometry.kind) {
    case ColliderShape::Kind::Box:
        made.shape = makeBox(geometry.halfExtents);
        break;
    case ColliderShape::Kind::Sphere:
        made.shape = std::make_unique<btSphereShape>(geometry.radius);
        break;
    case ColliderShape::Kind::Capsule:
        made.shape = makeCapsule(geometry.radius, geometry.halfLength, geometry.axis);
        break;
    case ColliderShape::Kind::Triangles:
        made = makeMesh(geometry, moving);
        break;
    }
    return made;
}

} // namespace tf
