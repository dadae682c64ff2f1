// Holds the game still for as long as it is active.
#include "opponents/Timestop.h"

#include "platform/core/Runtime.h"

namespace tf {

void Timestop::reflect(Reflector<Timestop>&) {}

void Timestop::onUpdate() { runtime().time().hold(kClockHold, 0.0f); }

void Timestop::onSwitched() {
    if (!isActiveAndEnabled()) runtime().time().release(kClockHold);
}

void Timestop::onDestroy() { runtime().time().release(kClockHold); }

} // namespace tf
