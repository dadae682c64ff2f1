// Spins a prop about its own up axis, clockwise seen from above for a positive speed.
#include "opponents/SimpleRotation.h"

#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"

namespace tf {

void SimpleRotation::reflect(Reflector<SimpleRotation>& r) { r.field("speed", &SimpleRotation::speed); }

void SimpleRotation::onUpdate() {
    transform().rotate({0.0f, 1.0f, 0.0f}, -speed * runtime().time().deltaTime(), Space::Self);
}

} // namespace tf
