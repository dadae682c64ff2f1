// The frame's tap and the main camera's ray cast through it.
#pragma once

#include "platform/core/Ray.h"
#include "platform/physics/Physics.h"

#include <glm/glm.hpp>

#include <optional>

namespace tf {

class Input;
class Runtime;

// Whether a mouse click taps as its left button goes down or as it comes up. A finger taps as
// it lifts either way: a finger down may still become a drag.
enum class TapEdge { Press, Release };

// The screen point of this frame's tap: the first finger when it lifted this frame, else the
// mouse when its left button met the edge this frame; none without a tap.
std::optional<glm::vec2> tapPoint(const Input& input, TapEdge edge);

struct TapRay {
    Ray ray;                       // from the main camera through the tap's screen point
    std::optional<RaycastHit> hit; // the first thing the ray meets, however far
};

// None when there was no tap this frame, the interface covers its point, or there is no camera
// to cast from.
std::optional<TapRay> castTap(Runtime& runtime, TapEdge edge);

} // namespace tf
