#include "battlefield/InputManager.h"

#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

#include <optional>

namespace tf {

bool InputManager::GetInput(Runtime& runtime, const std::string& _targetName) {
    const Input& input = runtime.service<Input>();
    std::optional<glm::vec2> point;
    if (input.touchCount() > 0 && input.touches()[0].phase == TouchPhase::Ended)
        point = input.touches()[0].position;
    else if (input.mouseButtonUp(0))
        point = input.mousePosition();
    const Camera* camera = point ? Camera::main(runtime) : nullptr;
    if (!camera) return false;

    Statics& s = runtime.shared<InputManager>();
    s.masterRay = camera->screenPointToRay(*point);
    const std::optional<RaycastHit> hit = runtime.service<Physics>().raycast(s.masterRay);
    s.masterHitInfo = hit ? TapHit(*hit) : TapHit{};
    if (!hit) return false;
    s.masterObjectTapped = hit->entity;
    return hit->entity->name() == _targetName;
}

} // namespace tf
