// Casting the pointer's ray into the battle once a frame.
#include "castle/PointerCast.h"

#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace tf {

glm::vec2 pointerPosition(const Input& input) {
    return input.touchCount() > 0 ? input.touches()[0].position : input.mousePosition();
}

bool primaryPointerDown(const Input& input) {
    return input.mouseButtonDown(0) || (input.touchCount() > 0 && input.touches()[0].phase == TouchPhase::Began);
}

std::optional<TapHit> castPointer(Runtime& runtime) {
    PointerCastOfFrame& kept = runtime.shared<PointerCastOfFrame>();
    const glm::vec2 at = pointerPosition(runtime.service<Input>());
    const long long frame = runtime.time().frameCount();
    if (kept.frame == frame && kept.at == at) return kept.hit;
    kept.frame = frame;
    kept.at = at;
    kept.hit.reset();
    if (const Camera* camera = Camera::main(runtime))
        if (const std::optional<RaycastHit> hit = runtime.service<Physics>().raycast(camera->screenPointToRay(at)))
            kept.hit = TapHit(*hit);
    return kept.hit;
}

} // namespace tf
