// The frame's pointers (the mouse and each touch) as the interface sees them.
#pragma once

#include <glm/glm.hpp>

#include <set>
#include <vector>

namespace tf {

class Input;

// One pointer in one frame: the mouse's primary button or one touch. A touch that begins and
// ends within a frame (a quick tap) is down and up at once.
struct PointerSample {
    int id = 0;               // PointerEvent::kMouse or a touch id
    glm::vec2 position{0.0f};
    bool down = false;        // went down this frame
    bool up = false;          // came up this frame
    bool canceled = false;    // the system took the touch away: no click
    bool held = false;        // down after this frame
};

// Turns the frame's mouse and touches into samples, the mouse first. Remembers which touches
// it has seen go down.
class PointerSampler {
public:
    std::vector<PointerSample> sample(const Input& input);
    // The mouse, or the first touch while there is one.
    static const PointerSample& primary(const std::vector<PointerSample>& samples);
    void reset() { touchesDown_.clear(); }

private:
    std::set<int> touchesDown_;
};

} // namespace tf
