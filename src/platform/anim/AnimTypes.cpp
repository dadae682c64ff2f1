// Registration of the animation components.
#include "platform/anim/AnimTypes.h"

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipCycle.h"
#include "platform/scene/TypeRegistry.h"

namespace tf {

void registerAnimTypes() {
    TypeRegistry& registry = TypeRegistry::instance();
    registry.addComponent<Animation>("Animation");
    registry.addComponent<Animator>("Animator");
    registry.addComponent<ClipCycle>("ClipCycle");
}

} // namespace tf
