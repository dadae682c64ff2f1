// The window's keyboard, mouse and touch screen.
#pragma once

#include "platform/input/Input.h"

#include <cstdint>
#include <map>

namespace tf {

class Window;

// The window's keyboard, mouse and touch screen, read from the window system's event queue
// each frame. Keys are lower-case names ("a", "space", "left shift", "f11"); mouse buttons
// are 0 left, 1 right, 2 middle; positions are pixels from the bottom-left. Window events
// (resizing, closing, F11 or Alt+Enter for full screen) go to the window.
class DeviceInput : public InputSource {
public:
    explicit DeviceInput(Window& window) : window_(window) {}
    void poll(Input& input) override;

private:
    // Window points to pixels, turned so that y counts up from the bottom row.
    glm::vec2 pixelsFromBottom(int x, int y) const;
    // Fingers report 0..1 across the window, from the top.
    glm::vec2 fingerPixels(float x, float y) const;
    // Fingers get the smallest free number, as they do on phones.
    int fingerNumber(std::int64_t finger, bool lifted);

    Window& window_;
    std::map<std::int64_t, int> fingers_;
};

} // namespace tf
