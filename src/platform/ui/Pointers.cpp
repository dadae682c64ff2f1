// The frame's pointers (the mouse and each touch) as the interface sees them.
#include "platform/ui/Pointers.h"

#include "platform/input/Input.h"
#include "platform/ui/widgets/Selectable.h"

namespace tf {

std::vector<PointerSample> PointerSampler::sample(const Input& input) {
    std::vector<PointerSample> samples;
    PointerSample mouse;
    mouse.id = PointerEvent::kMouse;
    mouse.position = input.mousePosition();
    mouse.down = input.mouseButtonDown(0);
    mouse.up = input.mouseButtonUp(0);
    mouse.held = input.mouseButton(0);
    samples.push_back(mouse);
    for (const Touch& t : input.touches()) {
        PointerSample s;
        s.id = t.id;
        s.position = t.position;
        const bool ending = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        // Looked up before the set changes below. Down comes from this and not from the phase, so
        // a touch first seen as Ended gives down and up together.
        const bool known = touchesDown_.contains(t.id);
        s.down = !known;
        s.up = ending;
        s.canceled = t.phase == TouchPhase::Canceled;
        s.held = !ending;
        if (ending)
            touchesDown_.erase(t.id);
        else
            touchesDown_.insert(t.id);
        samples.push_back(s);
    }
    return samples;
}

const PointerSample& PointerSampler::primary(const std::vector<PointerSample>& samples) {
    // The list must not be empty; one from sample() has the mouse at index 0, and touches follow
    // from index 1.
    return samples.size() > 1 ? samples[1] : samples.front();
}

} // namespace tf
