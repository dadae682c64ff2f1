// A cloud that drifts toward the middle of the board and on past it, then goes away.
#include "opponents/CloudMover.h"

#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"

namespace tf {

namespace {
// Mostly sideways, with a slight drift up the board.
constexpr glm::vec3 kDrift{0.1f, 0.0f, 0.035f};
constexpr float kGoneBeyond = 25.0f;
} // namespace

void CloudMover::reflect(Reflector<CloudMover>& r) {
    r.field("speed", &CloudMover::speed).field("dir", &CloudMover::dir);
}

void CloudMover::onCreate() {
    speed = static_cast<float>(runtime().cosmeticRandom().range(2, 12));
    dir = transform().position().x >= 0.0f ? -1.0f : 1.0f;
}

void CloudMover::onUpdate() {
    // Moves along the board's axes, whichever way the sprite faces, so both sides head inward.
    const glm::vec3 step{dir * kDrift.x, kDrift.y, kDrift.z};
    transform().translate(step * runtime().time().deltaTime() * speed, Space::World);
    const float x = transform().position().x;
    if (x > kGoneBeyond || x < -kGoneBeyond) entity().destroy();
}

} // namespace tf
