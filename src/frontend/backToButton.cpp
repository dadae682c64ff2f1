// Goes back to an authored scene.
#include "frontend/backToButton.h"

#include "frontend/MenuSound.h"
#include "frontend/nowLoading.h"
#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/render/TapRay.h"

namespace tf {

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
    const std::optional<TapRay> tap = castTap(runtime(), TapEdge::Release);
    if (!tap) co_return;
    ray = tap->ray;
    hitInfo = tapHitOf(tap->hit);
    if (!tap->hit || tap->hit->entity->name() != "BackButton") co_return;
    if (nowLoading::changePending(runtime())) co_return;
    playSFX(menuClickSfx);
    // The click is heard while the veil comes up.
    startRoutine(changeSceneBehindVeil(runtime(), backTo));
}

} // namespace tf
