// The clip state's clock and fades.
#include "platform/anim/ClipState.h"

#include <algorithm>

namespace tf {

float ClipState::normalizedTime() const { return clip_->length > 0.0f ? time_ / clip_->length : 0.0f; }

void ClipState::setNormalizedTime(float t) { time_ = t * clip_->length; }

void ClipState::start() {
    enabled_ = true;
    time_ = 0.0f;
    weight_ = 0.0f;
    target_ = 0.0f;
    fadeRate_ = 0.0f;
}

void ClipState::stop() {
    enabled_ = false;
    time_ = 0.0f;
    weight_ = 0.0f;
    target_ = 0.0f;
    fadeRate_ = 0.0f;
}

void ClipState::setWeight(float weight) {
    weight_ = weight;
    target_ = weight;
    fadeRate_ = 0.0f;
}

void ClipState::fadeTo(float target, float seconds) {
    if (seconds <= 0.0f || weight_ == target) {
        if (target <= 0.0f)
            stop();
        else
            setWeight(target);
        return;
    }
    // A whole fade, 0 to 1, takes the seconds; asked again every frame, it still ends on time.
    target_ = target;
    fadeRate_ = 1.0f / seconds;
}

void ClipState::advance(float seconds) {
    if (!enabled_) return;
    time_ += seconds * speed_;
    if (!loop_) time_ = std::clamp(time_, 0.0f, clip_->length);
    if (fadeRate_ == 0.0f) return;
    const float step = fadeRate_ * seconds;
    weight_ = weight_ < target_ ? std::min(weight_ + step, target_) : std::max(weight_ - step, target_);
    if (weight_ != target_) return;
    fadeRate_ = 0.0f;
    if (target_ <= 0.0f) stop();
}

} // namespace tf
