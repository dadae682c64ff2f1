// The box, sphere and capsule colliders.
#pragma once

#include "platform/physics/Collider.h"

namespace tf {

// A box of `size` around `center`, turned and scaled with its entity.
class BoxCollider : public Collider {
public:
    glm::vec3 size{1.0f};

    static void reflect(Reflector<BoxCollider>& r);

protected:
    ColliderShape shape() const override;
};

// A ball; an uneven scale grows it by its largest axis so it stays round.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    static void reflect(Reflector<SphereCollider>& r);

protected:
    ColliderShape shape() const override;
};

// A capsule along one of its entity's axes (direction 0, 1, 2 = x, y, z; other values read as y).
// `height` runs from cap tip to cap tip and never gets shorter than the two caps.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    static void reflect(Reflector<CapsuleCollider>& r);

protected:
    ColliderShape shape() const override;
};

// A flat rectangle of `size` (x by z) in its entity's xz plane, facing +y: ground and flat
// buttons. It collides as a slab reaching a little below the surface, so small fast bodies cannot
// slip through it between two steps.
class PlaneCollider : public Collider {
public:
    static constexpr float kThickness = 0.5f; // world units, whatever the scale

    glm::vec2 size{10.0f, 10.0f};

    static void reflect(Reflector<PlaneCollider>& r);
    void appendWorldTriangles(std::vector<glm::vec3>& out) const override;

protected:
    ColliderShape shape() const override;
};

} // namespace tf
