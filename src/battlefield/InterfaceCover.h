// Whether the interface covers a point of the screen, so that a tap there is not the board's.
#pragma once

#include <glm/glm.hpp>

namespace tf {

class Runtime;

// True when a widget that stops pointers (a how-to-play card, a dimmed backdrop) lies under the
// screen point: what is on top takes the tap, and the 3D scene below never hears of it.
bool coveredByInterface(const Runtime& runtime, glm::vec2 screenPoint);

} // namespace tf
