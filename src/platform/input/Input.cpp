#include "platform/input/Input.h"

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
    const auto it = std::find_if(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.id == id; });
    if (it == touches_.end()) {
        // A finger can begin and end within one frame (a quick tap): it shows as ended.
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
