// Pans a camera rig with the on-screen thumb stick.
#include "opponents/FourWayController.h"

#include "battlefield/StoreKeys.h"
#include "opponents/camrotate.h"
#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/ui/widgets/OnScreenJoystick.h"

namespace tf {

namespace {
// The stick has to be about 0.32 off centre, since 0.32 squared is roughly 0.1.
constexpr float kDeadZone = 0.1f;  // on the squared length of the stick
constexpr float kPanSpeed = 30.0f; // units per second
} // namespace

glm::vec2 joystickAxes(Runtime& runtime) {
    const OnScreenJoystick* stick = runtime.scene().findObjectOfType<OnScreenJoystick>();
    if (!stick) return glm::vec2(0.0f);
    const bool evenTurns = read(runtime.service<SettingsStore>(), keys::camera) == 1;
    return evenTurns ? stick->axes() : -stick->axes();
}

void FourWayController::reflect(Reflector<FourWayController>& r) {
    r.field("directionalVectors", &FourWayController::directionalVectors)
        .field("_mainCameraTransform", &FourWayController::_mainCameraTransform)
        .operation("camrotation", &FourWayController::camrotation);
}

void FourWayController::onCreate() {
    const Camera* camera = Camera::main(runtime());
    _mainCameraTransform = camera ? &camera->entity() : nullptr;
}

void FourWayController::onUpdate() {
    const glm::vec2 stick = joystickAxes(runtime());
    if (glm::dot(stick, stick) < kDeadZone || directionalVectors.empty()) return;
    const glm::vec3 pushed{stick.x, 0.0f, stick.y};
    // The first of equal products stays.
    glm::vec3 chosen = directionalVectors.front();
    // The smallest product wins: with the stick at (1, 0), direction (-1, 0, 0) scores -1 and
    // beats (1, 0, 0) at 1.
    for (const glm::vec3& candidate : directionalVectors)
        if (glm::dot(candidate, pushed) < glm::dot(chosen, pushed)) chosen = candidate;
    if (const Entity* camera = _mainCameraTransform.get())
        chosen = glm::inverse(camera->transform().rotation()) * chosen;
    // A pitched camera can give the direction a vertical part; dropping it before normalizing
    // keeps the pan level and at full speed.
    chosen.y = 0.0f;
    // Normalizing a zero vector would divide by zero.
    if (glm::dot(chosen, chosen) == 0.0f) return;
    transform().translate(glm::normalize(chosen) * runtime().time().deltaTime() * kPanSpeed, Space::World);
}

void FourWayController::camrotation() {
    if (Entity* camera = _mainCameraTransform.get()) turnQuarter(camera->transform());
}

} // namespace tf
