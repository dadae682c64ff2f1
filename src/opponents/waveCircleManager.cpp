// The circle drawn under the base a reinforcement wave flies to.
#include "opponents/waveCircleManager.h"

#include "platform/core/Entity.h"

namespace tf {

namespace {
constexpr double kShortestShow = 3.0; // seconds of level time
} // namespace

void waveCircleManager::reflect(Reflector<waveCircleManager>& r) {
    r.field("target", &waveCircleManager::target).field("runUpdate", &waveCircleManager::runUpdate);
}

void waveCircleManager::onStart() { startRoutine(holdAtLeastAWhile()); }

Routine waveCircleManager::holdAtLeastAWhile() {
    // The field is reflected and may arrive as true, which would cut the shortest stay.
    runUpdate = false;
    co_await wait(kShortestShow);
    runUpdate = true;
}

void waveCircleManager::onUpdate() {
    if (runUpdate && !target.exists()) entity().destroy();
}

} // namespace tf
