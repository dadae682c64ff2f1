// The frame's input state: touches, mouse, keys, filled by the input sources.
#include "platform/input/Input.h"

#include "platform/core/Time.h"

#include <algorithm>

namespace tf {

void Input::beginFrame() {
    // Lifted fingers leave; the rest hold still until a source says they moved.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = glm::vec2(0.0f);
    }
    std::fill(std::begin(down_), std::end(down_), false);
    std::fill(std::begin(up_), std::end(up_), false);
    scroll_ = 0.0f;
    keysDown_.clear();
    keysUp_.clear();
    for (auto& source : sources_) source->poll(*this);
    easeAxes();
}

float Input::axis(std::string_view name) const {
    for (const Axis& a : axes_)
        if (name == a.name) return a.value;
    return 0.0f;
}

void Input::easeAxes() {
    // Eases at 3 units a second on real time, so menus still steer while the game is paused;
    // turning around starts from 0 rather than easing through it.
    constexpr float kSpeed = 3.0f;
    const float step = kSpeed * time_.unscaledDeltaTime();
    for (Axis& a : axes_) {
        const bool minus = key(a.negative[0]) || key(a.negative[1]);
        const bool plus = key(a.positive[0]) || key(a.positive[1]);
        const float target = static_cast<float>(plus) - static_cast<float>(minus);
        if (target != 0.0f && a.value * target < 0.0f) a.value = 0.0f;
        if (a.value < target)
            a.value = std::min(target, a.value + step);
        else
            a.value = std::max(target, a.value - step);
    }
}

void Input::sceneLoaded() {
    // A button let go of in the new scene was never down in it, so it makes no release.
    std::fill(std::begin(held_), std::end(held_), false);
    for (const Touch& t : touches_)
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) staleTouches_.push_back(t.id);
    touches_.clear();
}

void Input::pressMouse(int button) {
    if (!valid(button)) return;
    if (!held_[button]) down_[button] = true;
    held_[button] = true;
}

void Input::releaseMouse(int button) {
    if (!valid(button)) return;
    if (held_[button]) up_[button] = true;
    held_[button] = false;
}

void Input::touch(int id, TouchPhase phase, glm::vec2 position) {
    if (const auto stale = std::find(staleTouches_.begin(), staleTouches_.end(), id); stale != staleTouches_.end()) {
        if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) staleTouches_.erase(stale);
        return;
    }
    const auto it = std::find_if(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.id == id; });
    if (it == touches_.end()) {
        // A finger can begin and end within one frame (a quick tap): it shows as ended.
        if (touches_.size() == kMaxTouches) touches_.erase(touches_.begin());
        touches_.push_back({id, phase, position, glm::vec2(0.0f)});
        return;
    }
    it->deltaPosition += position - it->position;
    it->position = position;
    // A touch that began this frame and then moved still reads as began.
    if (!(it->phase == TouchPhase::Began && phase == TouchPhase::Moved)) it->phase = phase;
}

void Input::pressKey(const std::string& name) {
    if (keysHeld_.insert(name).second) keysDown_.insert(name);
}

void Input::releaseKey(const std::string& name) {
    if (keysHeld_.erase(name) > 0) keysUp_.insert(name);
}

} // namespace tf
