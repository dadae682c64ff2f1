// A tap query for screens that only want to know whether the player tapped a named entity.
#include "battlefield/InputManager.h"

#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/render/TapRay.h"

namespace tf {

bool InputManager::GetInput(Runtime& runtime, const std::string& _targetName) {
    const std::optional<TapRay> tap = castTap(runtime, TapEdge::Release);
    if (!tap) return false;
    Statics& s = runtime.shared<InputManager>();
    s.masterRay = tap->ray;
    s.masterHitInfo = tapHitOf(tap->hit);
    if (!tap->hit) return false;
    s.masterObjectTapped = tap->hit->entity;
    return tap->hit->entity->name() == _targetName;
}

} // namespace tf
