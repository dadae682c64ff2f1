// Goes back to an authored scene.
#include "frontend/backToButton.h"

#include "frontend/MenuSound.h"
#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/render/TapRay.h"

namespace tf {

namespace {
// Lets the click be heard before the scene goes.
constexpr double kClickDelay = 0.15;
} // namespace

void backToButton::reflect(Reflector<backToButton>& r) {
    r.field("backTo", &backToButton::backTo)
        .field("menuClickSfx", &backToButton::menuClickSfx)
        .field("hitInfo", &backToButton::hitInfo)
        .field("ray", &backToButton::ray);
}

void backToButton::onUpdate() { startRoutine(tapManager()); }

void backToButton::onLateUpdate() {
    if (runtime().service<Input>().keyDown("escape")) runtime().scenes().loadScene(backTo);
}

void backToButton::playSFX(const AssetRef<AudioClip>& _sfx) { playMenuSound(*this, _sfx); }

Routine backToButton::tapManager() {
    const std::optional<TapRay> tap = castTap(runtime(), TapEdge::Release);
    if (!tap) co_return;
    ray = tap->ray;
    hitInfo = tapHitOf(tap->hit);
    if (!tap->hit || tap->hit->entity->name() != "BackButton") co_return;
    playSFX(menuClickSfx);
    co_await wait(kClickDelay);
    runtime().scenes().loadScene(backTo);
}

} // namespace tf
