// Pans a camera rig with the arrow keys (or WASD), easing in and out, inside authored bounds.
#include "opponents/CameraBehaviors.h"

#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"

#include <algorithm>

namespace tf {

namespace {
// One axis: moved by the speed (against it when inverted), then held between the bounds. The
// first bound is the lower one normally and the upper one when inverted.
float panAxis(float at, float speed, bool inverted, float first, float second) {
    if (!inverted) {
        at += speed;
        if (at < first) at = first;
        if (at > second) at = second;
    } else {
        // With bounds 10 and -10, a position of 9 and a speed of -2 come to 11 and are held at 10.
        at -= speed;
        if (at > first) at = first;
        if (at < second) at = second;
    }
    return at;
}
} // namespace

void CameraBehaviors::reflect(Reflector<CameraBehaviors>& r) {
    r.field("maxSpeed", &CameraBehaviors::maxSpeed)
        .field("breakSpeed", &CameraBehaviors::breakSpeed)
        .field("BoundTop", &CameraBehaviors::BoundTop)
        .field("BoundBottom", &CameraBehaviors::BoundBottom)
        .field("BoundLeft", &CameraBehaviors::BoundLeft)
        .field("BoundRight", &CameraBehaviors::BoundRight)
        .field("InvertX", &CameraBehaviors::InvertX)
        .field("InvertZ", &CameraBehaviors::InvertZ)
        .field("dest_speedX", &CameraBehaviors::dest_speedX)
        .field("dest_speedZ", &CameraBehaviors::dest_speedZ)
        .field("speedX", &CameraBehaviors::speedX)
        .field("speedZ", &CameraBehaviors::speedZ);
}

void CameraBehaviors::onUpdate() {
    const Input& input = runtime().service<Input>();
    dest_speedX = input.axis("Horizontal");
    dest_speedZ = input.axis("Vertical");
    // Kept within 0 to 1 so that a step cannot overshoot the wanted speed. At 0.1, a speed of 0
    // heading for 1 becomes 0.1, then 0.19.
    const float ease = std::clamp(breakSpeed, 0.0f, 1.0f);
    speedX += (dest_speedX - speedX) * ease;
    speedZ += (dest_speedZ - speedZ) * ease;
    glm::vec3 p = transform().position();
    p.x = panAxis(p.x, speedX, InvertX, BoundLeft, BoundRight);
    p.z = panAxis(p.z, speedZ, InvertZ, BoundTop, BoundBottom);
    transform().setPosition(p);
}

} // namespace tf
