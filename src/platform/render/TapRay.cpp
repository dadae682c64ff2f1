// The tap rule and its ray cast, shared by every component that takes taps.
#include "platform/render/TapRay.h"

#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace tf {

std::optional<glm::vec2> tapPoint(const Input& input, TapEdge edge) {
    if (input.touchCount() > 0 && input.touches()[0].phase == TouchPhase::Ended) return input.touches()[0].position;
    const bool clicked = edge == TapEdge::Press ? input.mouseButtonDown(0) : input.mouseButtonUp(0);
    if (clicked) return input.mousePosition();
    return std::nullopt;
}

std::optional<TapRay> castTap(Runtime& runtime, TapEdge edge) {
    const Input& input = runtime.service<Input>();
    const std::optional<glm::vec2> point = tapPoint(input, edge);
    // What is on top takes the tap: one that lands on the interface never reaches the scene.
    if (point && input.interfaceCovers && input.interfaceCovers(*point)) return std::nullopt;
    const Camera* camera = point ? Camera::main(runtime) : nullptr;
    if (!camera) return std::nullopt;
    TapRay tap;
    tap.ray = camera->screenPointToRay(*point);
    tap.hit = runtime.service<Physics>().raycast(tap.ray);
    return tap;
}

} // namespace tf
