#pragma once

#include "platform/core/Component.h"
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
    virtual void appendWorldTriangles(std::vector<glm::vec3>& out) const = 0;
    // True when no rigid body moves this collider.
    bool isStatic() const;

protected:
    template <class T>
    static void reflectCollider(Reflector<T>& r) {
        r.field("center", &Collider::center)
            .field("isTrigger", &Collider::isTrigger)
            .field("walkable", &Collider::walkable)
            .field("obstacle", &Collider::obstacle);
    }
};

} // namespace tf
