// Pans a camera rig with the arrow keys (or WASD), easing in and out, inside authored bounds.
#pragma once

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace tf {

// Pans a camera rig with the arrow keys (or WASD), easing in and out, inside authored bounds.
// An inverted axis moves the other way and reads its two bounds the other way round.
class CameraBehaviors : public Component {
public:
    float maxSpeed = 1.0f;
    float breakSpeed = 0.1f; // how much of the way to the wanted speed is made each frame
    float BoundTop = 0.0f;
    float BoundBottom = 0.0f;
    float BoundLeft = 0.0f;
    float BoundRight = 0.0f;
    bool InvertX = false;
    bool InvertZ = false;
    float dest_speedX = 0.0f;
    float dest_speedZ = 0.0f;
    float speedX = 0.0f; // distance per frame
    float speedZ = 0.0f;

    static void reflect(Reflector<CameraBehaviors>& r);

    void onUpdate() override;
};

} // namespace tf
