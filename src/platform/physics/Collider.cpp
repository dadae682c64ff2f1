// The base of every collider shape.
#include "platform/physics/Collider.h"

#include "platform/core/Entity.h"
#include "platform/physics/Rigidbody.h"

namespace tf {

void Collider::appendWorldTriangles(std::vector<glm::vec3>& out) const {
    shape().appendTriangles(transform().position(), transform().rotation(), out);
}

bool Collider::isStatic() const { return getComponent<Rigidbody>() == nullptr; }

glm::vec3 Collider::worldScale() const { return glm::abs(transform().lossyScale()); }
// The sign is kept here: a center x of 2 under scale -3 becomes -6.
glm::vec3 Collider::scaledCenter() const { return center * transform().lossyScale(); }

} // namespace tf
