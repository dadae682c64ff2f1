// This frame's tap cast into the scene.
#include "battlefield/TapCast.h"

#include "battlefield/InterfaceCover.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace tf {

std::optional<TapCast> castTap(Runtime& runtime) {
    const Input& input = runtime.service<Input>();
    std::optional<glm::vec2> point;
    if (input.touchCount() > 0 && input.touches()[0].phase == TouchPhase::Ended)
        point = input.touches()[0].position;
    else if (input.mouseButtonUp(0))
        point = input.mousePosition();
    if (point && coveredByInterface(runtime, *point)) return std::nullopt;
    const Camera* camera = point ? Camera::main(runtime) : nullptr;
    if (!camera) return std::nullopt;

    TapCast cast;
    cast.ray = camera->screenPointToRay(*point);
    if (const std::optional<RaycastHit> hit = runtime.service<Physics>().raycast(cast.ray)) cast.hit = TapHit(*hit);
    return cast;
}

} // namespace tf
