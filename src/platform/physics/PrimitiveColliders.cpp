// The box, sphere and capsule colliders.
#include "platform/physics/PrimitiveColliders.h"

#include "platform/core/Entity.h"

#include <algorithm>

namespace tf {

void BoxCollider::reflect(Reflector<BoxCollider>& r) {
    reflectCollider(r);
    r.field("size", &BoxCollider::size);
}

ColliderShape BoxCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = scaledCenter();
    // A size of 2 at scale 3 gives a half extent of 3.
    s.halfExtents = glm::abs(size) * worldScale() * 0.5f;
    return s;
}

void SphereCollider::reflect(Reflector<SphereCollider>& r) {
    reflectCollider(r);
    r.field("radius", &SphereCollider::radius);
}

ColliderShape SphereCollider::shape() const {
    const glm::vec3 scale = worldScale();
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.center = scaledCenter();
    // Radius 0.5 under scale (1, 2, 3) becomes 1.5.
    s.radius = std::abs(radius) * std::max({scale.x, scale.y, scale.z});
    return s;
}

void CapsuleCollider::reflect(Reflector<CapsuleCollider>& r) {
    reflectCollider(r);
    r.field("radius", &CapsuleCollider::radius)
        .field("height", &CapsuleCollider::height)
        .field("direction", &CapsuleCollider::direction);
}

ColliderShape CapsuleCollider::shape() const {
    const glm::vec3 scale = worldScale();
    // Checked here because the axis indexes the scale vector below; a direction of 3 or -1 becomes
    // 1.
    const int axis = direction >= 0 && direction <= 2 ? direction : 1;
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = scaledCenter();
    s.axis = axis;
    // The radius follows the larger of the two axes across the capsule, the length its own axis.
    s.radius = std::abs(radius) * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    // The half length covers only the straight part between the cap centres. At scale 1, height 2
    // and radius 0.5 give 0.5; height 0.5 would give -0.25, so it stops at 0 and leaves a ball.
    s.halfLength = std::max(0.0f, std::abs(height) * scale[axis] * 0.5f - s.radius);
    return s;
}

void PlaneCollider::reflect(Reflector<PlaneCollider>& r) {
    reflectCollider(r);
    r.field("size", &PlaneCollider::size);
}

ColliderShape PlaneCollider::shape() const {
    const glm::vec3 scale = worldScale();
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    // Lowered by half the thickness so that the slab's top, not its middle, lies at the centre's
    // height.
    s.center = scaledCenter() - glm::vec3(0.0f, kThickness * 0.5f, 0.0f);
    s.halfExtents = glm::vec3(std::abs(size.x) * scale.x, kThickness, std::abs(size.y) * scale.z) * 0.5f;
    return s;
}

void PlaneCollider::appendWorldTriangles(std::vector<glm::vec3>& out) const {
    // Only the top face: what stands on the plane never sees the slab under it.
    const glm::vec3 scale = worldScale();
    const float x = std::abs(size.x) * scale.x * 0.5f;
    const float z = std::abs(size.y) * scale.z * 0.5f;
    ColliderShape face;
    face.kind = ColliderShape::Kind::Triangles;
    face.center = scaledCenter();
    face.vertices = {{-x, 0.0f, -z}, {-x, 0.0f, z}, {x, 0.0f, z}, {x, 0.0f, -z}};
    // Both triangles are wound so that their normals point to +y.
    face.indices = {0, 1, 2, 0, 2, 3};
    face.appendTriangles(transform().position(), transform().rotation(), out);
}

} // namespace tf
