// Lets physics move its entity.
#include "platform/physics/Rigidbody.h"

#include "platform/core/Entity.h"

namespace tf {

void Rigidbody::reflect(Reflector<Rigidbody>& r) {
    r.field("mass", &Rigidbody::mass)
        .field("useGravity", &Rigidbody::useGravity)
        .field("drag", &Rigidbody::drag)
        .field("isKinematic", &Rigidbody::isKinematic)
        .field("velocity", &Rigidbody::velocity);
}

void Rigidbody::addForce(glm::vec3 force) { pendingForce_ += force; }

// Turned into world space at the call, so rotating afterwards does not redirect it.
void Rigidbody::addRelativeForce(glm::vec3 force) { pendingForce_ += transform().rotation() * force; }

} // namespace tf
