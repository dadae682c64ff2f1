// Registers the animation components and adds the animation step to a runtime.
#include "platform/anim/AnimModule.h"

#include "platform/anim/Animation.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipCycle.h"
#include "platform/core/Runtime.h"
#include "platform/scene/TypeRegistry.h"

namespace tf {

void registerAnimTypes() {
    TypeRegistry& registry = TypeRegistry::instance();
    registry.addComponent<Animation>("Animation");
    registry.addComponent<Animator>("Animator");
    registry.addComponent<ClipCycle>("ClipCycle");
}

void addAnimation(Runtime& runtime) { runtime.addService(std::make_unique<AnimationSystem>(runtime)); }

} // namespace tf
