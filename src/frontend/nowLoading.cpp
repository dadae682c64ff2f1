// A full-screen veil that fades in while the scene is about to change.
#include "frontend/nowLoading.h"

#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Overlay.h"

#include <algorithm>

namespace tf {

namespace {
// Parked below the board while idle; raised between the camera and the board to cover it.
constexpr glm::vec3 kParked{0.0f, -3.0f, 0.0f};
constexpr glm::vec3 kCovering{0.0f, 7.5f, 0.0f};
// Opaque in half a second, as long as a delayed scene change waits.
constexpr float kFadeRate = 2.0f;
} // namespace

void nowLoading::reflect(Reflector<nowLoading>& r) { r.field("fadeFlag", &nowLoading::fadeFlag); }

void nowLoading::onStart() {
    runtime().shared<nowLoading>().canFade = false;
    fadeFlag = false;
    transform().setPosition(kParked);
    setAlpha(0.0f);
}

void nowLoading::onUpdate() {
    if (runtime().shared<nowLoading>().canFade && !fadeFlag) {
        fadeFlag = true;
        startRoutine(fade());
    }
}

// Painted as the last layer of the frame rather than as a quad in the board, which the HUD
// and the results card stand in front of.
void nowLoading::onInterface() {
    const MeshRenderer* renderer = getComponent<MeshRenderer>();
    Overlay* overlay = runtime().findService<Overlay>();
    if (!renderer || !overlay) return;
    const Color color = renderer->drawnMaterial().color;
    if (color.a <= 0.0f) return;
    overlay->addQuad(nullptr, {0.0f, 0.0f}, glm::vec2(runtime().screenSize()), {0.0f, 0.0f}, {1.0f, 1.0f}, color);
}

WaitRealSeconds nowLoading::cover(Runtime& runtime) {
    runtime.shared<nowLoading>().canFade = true;
    return waitRealtime(kCoverSeconds);
}

bool nowLoading::changePending(Runtime& runtime) { return runtime.shared<nowLoading>().canFade; }

Routine nowLoading::fade() {
    transform().setPosition(kCovering);
    float t = 0.0f;
    do {
        t += kFadeRate * runtime().time().unscaledDeltaTime();
        setAlpha(std::min(t, 1.0f));
        co_await nextFrame();
    } while (t < 1.0f);
}

void nowLoading::setAlpha(float alpha) {
    if (MeshRenderer* renderer = getComponent<MeshRenderer>()) renderer->material().color.a = alpha;
}

Routine changeSceneBehindVeil(Runtime& runtime, std::string scene) {
    if (nowLoading::changePending(runtime)) co_return;
    co_await nowLoading::cover(runtime);
    runtime.scenes().loadScene(scene);
}

} // namespace tf
