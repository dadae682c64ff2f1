// Goes back to an authored scene.
#include "frontend/backToButton.h"

#include "frontend/MenuSound.h"
#include "frontend/nowLoading.h"
#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

#include <optional>

namespace tf {

namespace {

// A finger counts when it lifts, the mouse when its left button comes up.
std::optional<glm::vec2> tapThisFrame(const Input& input) {
    if (input.touchCount() > 0 && input.touches()[0].phase == TouchPhase::Ended) return input.touches()[0].position;
    if (input.mouseButtonUp(0)) return input.mousePosition();
    return std::nullopt;
}
} // namespace

void backToButton::reflect(Reflector<backToButton>& r) {
    r.field("backTo", &backToButton::backTo)
        .field("menuClickSfx", &backToButton::menuClickSfx)
        .field("hitInfo", &backToButton::hitInfo)
        .field("ray", &backToButton::ray);
}

void backToButton::onUpdate() { startRoutine(tapManager()); }

void backToButton::onLateUpdate() {
    if (runtime().service<Input>().keyDown("escape")) startRoutine(changeSceneBehindVeil(runtime(), backTo));
}

void backToButton::playSFX(const AssetRef<AudioClip>& _sfx) { playMenuSound(*this, _sfx); }

Routine backToButton::tapManager() {
    const std::optional<glm::vec2> point = tapThisFrame(runtime().service<Input>());
    const Camera* camera = point ? Camera::main(runtime()) : nullptr;
    if (!camera) co_return;
    ray = camera->screenPointToRay(*point);
    const std::optional<RaycastHit> hit = runtime().service<Physics>().raycast(ray);
    hitInfo = hit ? TapHit(*hit) : TapHit{};
    if (!hit || hit->entity->name() != "BackButton") co_return;
    if (nowLoading::changePending(runtime())) co_return;
    playSFX(menuClickSfx);
    // The click is heard while the veil comes up.
    startRoutine(changeSceneBehindVeil(runtime(), backTo));
}

} // namespace tf
