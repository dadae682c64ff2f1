// The frame's ray from the main camera through the pointer, cast once and shared by every unit.
#pragma once

#include "battlefield/TapHit.h"

#include <glm/glm.hpp>

#include <optional>

namespace tf {

class Input;
class Runtime;

// The primary pointer: the first touch while there is one, else the mouse.
glm::vec2 pointerPosition(const Input& input);
// The primary button went down this frame, or the first touch began.
bool primaryPointerDown(const Input& input);

// What the ray from the main camera through the pointer hits first; none without a camera or a
// hit. Every selected unit asks on the same frame, so the cast is kept for the frame.
std::optional<TapHit> castPointer(Runtime& runtime);

// The kept cast, as the runtime's shared value (never dumped).
struct PointerCastOfFrame {
    long long frame = -1;
    glm::vec2 at{0.0f};
    std::optional<TapHit> hit;
};

} // namespace tf
