// Spins a prop about its own up axis, clockwise seen from above for a positive speed.
#pragma once

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace tf {

// Spins a prop about its own up axis, clockwise seen from above for a positive speed.
class SimpleRotation : public Component {
public:
    float speed = 0.0f; // degrees per second

    static void reflect(Reflector<SimpleRotation>& r);

    void onUpdate() override;
};

} // namespace tf
