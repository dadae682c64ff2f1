// Shows a button's statistics panel while the pointer rests on the button.
#include "frontend/buttonStats.h"

#include "platform/core/Entity.h"

namespace tf {

void buttonStats::reflect(Reflector<buttonStats>& r) { r.field("stats", &buttonStats::stats); }

void buttonStats::onStart() {
    stats = entity().findChild("Stats");
    showStats(false);
}

void buttonStats::showStats(bool visible) {
    if (Entity* panel = stats.get()) panel->setActive(visible);
}

void buttonStats::onPointerEnter() { showStats(true); }
void buttonStats::onPointerExit() { showStats(false); }
void buttonStats::onPointerDown() { showStats(false); }

} // namespace tf
