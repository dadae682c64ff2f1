// A line that sweeps down the board again and again, like a radar trace.
#include "opponents/ScanLineMover.h"

#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"

namespace tf {

namespace {
constexpr float kSweepSpeed = 0.95f; // units per second
constexpr float kFarEdge = 7.5f;
} // namespace

void ScanLineMover::reflect(Reflector<ScanLineMover>&) {}

void ScanLineMover::onUpdate() {
    glm::vec3 p = transform().position();
    p.z -= runtime().time().deltaTime() * kSweepSpeed;
    if (p.z < -kFarEdge) p.z = kFarEdge;
    transform().setPosition(p);
}

} // namespace tf
