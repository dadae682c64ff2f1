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

void Time::setTimeScale(float scale) {
    setScale_ = std::max(scale, 0.0f);
    applyHolds();
}

void Time::hold(std::string_view holder, float scale) {
    const auto it = std::find_if(holds_.begin(), holds_.end(), [&](const auto& h) { return h.first == holder; });
    if (it != holds_.end())
        it->second = std::max(scale, 0.0f);
    else
        holds_.emplace_back(std::string(holder), std::max(scale, 0.0f));
    applyHolds();
}

void Time::release(std::string_view holder) {
    std::erase_if(holds_, [&](const auto& h) { return h.first == holder; });
    applyHolds();
}

bool Time::isHeldBy(std::string_view holder) const {
    return std::any_of(holds_.begin(), holds_.end(), [&](const auto& h) { return h.first == holder; });
}

bool Time::isHeldApartFrom(std::string_view holder) const {
    return std::any_of(holds_.begin(), holds_.end(), [&](const auto& h) { return h.first != holder; });
}

void Time::startScene() {
    levelTime_ = 0.0;
    holds_.clear();
    setScale_ = 1.0f;
    applyHolds();
}

void Time::applyHolds() {
    timeScale_ = setScale_;
    for (const auto& h : holds_) timeScale_ = std::min(timeScale_, h.second);
}

bool Time::takePhysicsStep() {
    // A small tolerance keeps 0.02 steps from drifting one frame late through rounding.
    if (physicsAccumulator_ + 1e-9 < kPhysicsStep) return false;
    physicsAccumulator_ -= kPhysicsStep;
    return true;
}

} // namespace tf
