// The runtime: everything one device runs, with its services and shared values.
#include "platform/core/Runtime.h"

namespace tf {

namespace {
// Decorrelates the cosmetic stream from the rules stream for the same seed.
constexpr std::uint64_t kCosmeticSalt = 0x9e3779b97f4a7c15ULL;
} // namespace

Runtime::Runtime(Options options)
    : options_(std::move(options)),
      screenSize_(options_.screenWidth, options_.screenHeight),
      random_(options_.seed),
      cosmeticRandom_(options_.seed ^ kCosmeticSalt),
      scene_(*this),
      scenes_(*this),
      routines_(time_, log_) {}

Runtime::~Runtime() = default;

void Runtime::runFrame(float elapsedSeconds) {
    time_.beginFrame(elapsedSeconds);
    for (Service* s : services_) s->beginFrame();
    scene_.runStarts();
    while (time_.takePhysicsStep()) {
        scene_.runPhysicsSteps();
        for (Service* s : services_) s->physicsStep();
    }
    scene_.runUpdates();
    routines_.resumeReady();
    for (Service* s : services_) s->afterUpdate();
    scene_.runLateUpdates();
    scene_.processDestroys();
    scenes_.endOfFrame();
    // Whatever was made during this frame (in a physics step, an update, a newly loaded scene)
    // starts before it is first drawn, so nothing shows its template's defaults for a frame.
    scene_.runStarts();
    for (Service* s : services_) s->endFrame();
    for (Service* s : services_) s->draw();
    scene_.runInterface();
    for (Service* s : services_) s->present();
}

void Runtime::sceneLoaded() {
    for (Service* s : services_) s->sceneLoaded();
}

} // namespace tf
