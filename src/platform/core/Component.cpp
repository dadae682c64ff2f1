// A behaviour attached to an entity: the component base and its hooks.
#include "platform/core/Component.h"

#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"

namespace tf {

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is already set, so the scene sees the new state; off-scene, only the flag changes.
    if (entity_->inScene()) runtime().scene().componentEnabled(*this);
}

RoutineId Component::startRoutine(Routine routine) {
    // A component that cannot run hooks cannot run routines either.
    if (!isActiveAndEnabled() || !entity_->inScene()) return {};
    return runtime().routines().start(std::move(routine), this);
}

void Component::stopRoutine(RoutineId id) { runtime().routines().stop(id); }
void Component::stopAllRoutines() { runtime().routines().stopAll(*this); }

} // namespace tf
