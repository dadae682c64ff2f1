// This frame's tap cast into the scene.
#pragma once

#include "battlefield/TapHit.h"
#include "platform/core/Ray.h"

#include <optional>

namespace tf {

class Runtime;

// This frame's tap cast into the scene: the ray from the main camera through the tap's screen
// point, and what it hit first, without distance limit. A tap is the first finger lifting this
// frame, or else the left mouse button released this frame.
struct TapCast {
    Ray ray;
    std::optional<TapHit> hit;
};

// None when there was no tap this frame (or no camera to cast from).
std::optional<TapCast> castTap(Runtime& runtime);

} // namespace tf
