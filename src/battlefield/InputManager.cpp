// A tap query for screens that only want to know whether the player tapped a named entity.
#include "battlefield/InputManager.h"

#include "battlefield/TapCast.h"
#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"

namespace tf {

bool InputManager::GetInput(Runtime& runtime, const std::string& _targetName) {
    const std::optional<TapCast> tap = castTap(runtime);
    if (!tap) return false;
    Statics& s = runtime.shared<InputManager>();
    s.masterRay = tap->ray;
    s.masterHitInfo = tap->hit.value_or(TapHit{});
    if (!tap->hit) return false;
    s.masterObjectTapped = tap->hit->entity;
    return tap->hit->entity && tap->hit->entity.get()->name() == _targetName;
}

} // namespace tf
