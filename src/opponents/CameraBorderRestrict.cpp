// Holds a camera rig inside the rectangle that four marker entities span on the ground.
#include "opponents/CameraBorderRestrict.h"

#include "platform/core/Entity.h"

namespace tf {

void CameraBorderRestrict::reflect(Reflector<CameraBorderRestrict>& r) {
    r.field("X1", &CameraBorderRestrict::X1)
        .field("X2", &CameraBorderRestrict::X2)
        .field("Z1", &CameraBorderRestrict::Z1)
        .field("Z2", &CameraBorderRestrict::Z2);
}

void CameraBorderRestrict::onUpdate() {
    // Each limit is checked against the position the previous one left, in this order.
    Transform& t = transform();
    auto clampTo = [&t](const EntityHandle& marker, int axis, bool isLow) {
        const Entity* m = marker.get();
        // A marker that does not resolve leaves its side open.
        if (!m) return;
        const float limit = m->transform().position()[axis];
        glm::vec3 p = t.position();
        if (isLow ? p[axis] <= limit : p[axis] >= limit) {
            p[axis] = limit;
            t.setPosition(p);
        }
    };
    clampTo(X1, 0, true);
    // Should the two x limits cross, this one wins because it is applied last.
    clampTo(X2, 0, false);
    clampTo(Z1, 2, true);
    clampTo(Z2, 2, false);
}

} // namespace tf
