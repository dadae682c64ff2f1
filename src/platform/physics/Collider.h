// The base of every collider shape.
#pragma once

#include "platform/core/Component.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/PhysicsMembership.h"
#include "platform/scene/TypeRegistry.h"

#include <glm/glm.hpp>

#include <vector>

namespace tf {

// The base of every collider shape. Trigger colliders report contacts instead of blocking.
// Static colliders (no rigid body on the entity) can also shape the navigation mesh: walkable
// ones are ground agents walk on, obstacle ones are cut out of it.
class Collider : public Component {
public:
    glm::vec3 center{0.0f};
    bool isTrigger = false;
    bool walkable = false;
    bool obstacle = false;

    // The shape as a triangle soup in world space (three points per triangle), for navigation.
    virtual void appendWorldTriangles(std::vector<glm::vec3>& out) const;
    // True when no rigid body moves this collider.
    bool isStatic() const;

    void onCreate() override { membership_.join(*this); }
    void onDestroy() override { membership_.leave(); }

protected:
    template <class T>
    static void reflectCollider(Reflector<T>& r) {
        r.field("center", &Collider::center)
            .field("isTrigger", &Collider::isTrigger)
            .field("walkable", &Collider::walkable)
            .field("obstacle", &Collider::obstacle);
    }

    // The geometry with the entity's world scale applied; read when the collider joins the world
    // and again whenever the entity's scale changes.
    virtual ColliderShape shape() const = 0;
    // The entity's world scale with the signs dropped: mirroring does not change a solid.
    glm::vec3 worldScale() const;
    // `center` in the entity's scaled frame; a mirrored entity moves it to the other side.
    glm::vec3 scaledCenter() const;

private:
    friend class PhysicsWorld;
    PhysicsMembership membership_;
};

} // namespace tf
