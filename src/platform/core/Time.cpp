// The frame clock: frame time, level time, game time and the time scale.
#include "platform/core/Time.h"

#include <algorithm>

namespace tf {

void Time::beginFrame(float elapsedSeconds) {
    unscaledDeltaTime_ = std::clamp(elapsedSeconds, 0.0f, kMaxFrameTime);
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    levelTime_ += deltaTime_;
    gameTime_ += deltaTime_;
    realTime_ += unscaledDeltaTime_;
    physicsAccumulator_ += deltaTime_;
    ++frameCount_;
}

bool Time::takePhysicsStep() {
    // A small tolerance keeps 0.02 steps from drifting one frame late through rounding.
    if (physicsAccumulator_ + 1e-9 < kPhysicsStep) return false;
    physicsAccumulator_ -= kPhysicsStep;
    return true;
}

} // namespace tf
