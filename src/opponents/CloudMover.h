// A cloud that drifts toward the middle of the board and on past it, then goes away.
#pragma once

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace tf {

// A cloud that drifts toward the middle of the board and on past it, then goes away.
class CloudMover : public Component {
public:
    float speed = 0.0f;
    float dir = 0.0f; // -1 or 1 along x

    static void reflect(Reflector<CloudMover>& r);

    void onCreate() override;
    void onUpdate() override;
};

} // namespace tf
