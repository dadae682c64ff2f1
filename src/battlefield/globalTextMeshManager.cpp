// A short-lived 3D text that grows, drifts along z, fades and is removed.
#include "battlefield/globalTextMeshManager.h"

#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/render/TextMesh.h"

namespace tf {

namespace {
constexpr float kTextHeight = 0.5f;
constexpr double kFadeAfter = 1.0;
// Each loop steps first and tests after the frame, so it runs at least once.
constexpr float kGrowFor = 1.0f;
constexpr float kGrowRate = 1.4f;
constexpr float kGrowthDivisor = 24.0f;
constexpr float kDriftFor = 3.0f;
constexpr float kDriftDivisor = 1.5f; // two units over three seconds
constexpr float kFadeFor = 2.0f;
constexpr float kFadeRate = 0.5f;
} // namespace

void globalTextMeshManager::reflect(Reflector<globalTextMeshManager>& r) {
    r.field("startingPoint", &globalTextMeshManager::startingPoint)
        .field("textOutput", &globalTextMeshManager::textOutput)
        .field("startingSize", &globalTextMeshManager::startingSize)
        .field("lifetime", &globalTextMeshManager::lifetime)
        .operation("init", &globalTextMeshManager::init)
        .operation("increaseScale", &globalTextMeshManager::increaseScale)
        .operation("move", &globalTextMeshManager::move)
        .operation("fadeout", &globalTextMeshManager::fadeout);
}

TextMesh* globalTextMeshManager::text() const { return getComponent<TextMesh>(); }

void globalTextMeshManager::onStart() { startRoutine(play()); }

Routine globalTextMeshManager::play() {
    init();
    // Counted from here, the default four seconds outlast the fade, which ends about three seconds
    // in; a lifetime under three would cut it short.
    entity().destroy(lifetime);
    increaseScale();
    move();
    co_await wait(kFadeAfter);
    fadeout();
}

void globalTextMeshManager::init() {
    const glm::vec3 position = transform().position();
    startingPoint = {position.x, kTextHeight, position.z};
    if (TextMesh* shown = text()) {
        shown->text = textOutput;
        shown->characterSize = startingSize;
    }
}

void globalTextMeshManager::increaseScale() { startRoutine(grow()); }
void globalTextMeshManager::move() { startRoutine(drift()); }
void globalTextMeshManager::fadeout() { startRoutine(fade()); }

Routine globalTextMeshManager::grow() {
    float t = 0.0f;
    do {
        t += runtime().time().deltaTime() * kGrowRate;
        if (TextMesh* shown = text()) shown->characterSize = startingSize + t / kGrowthDivisor;
        co_await nextFrame();
    } while (t < kGrowFor);
}

Routine globalTextMeshManager::drift() {
    float t = 0.0f;
    do {
        t += runtime().time().deltaTime();
        const glm::vec3 position = transform().position();
        // Worked out from the starting z rather than added to the current one, so init has to run
        // first.
        transform().setPosition({position.x, position.y, startingPoint.z + t / kDriftDivisor});
        co_await nextFrame();
    } while (t < kDriftFor);
}

Routine globalTextMeshManager::fade() {
    float t = 0.0f;
    do {
        t += runtime().time().deltaTime();
        // Alpha is 0.5 after one second and reaches 0 at two.
        if (TextMesh* shown = text()) shown->color.a = 1.0f - kFadeRate * t;
        co_await nextFrame();
    } while (t < kFadeFor);
}

} // namespace tf
