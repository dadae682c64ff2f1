// Adds the animation step to a runtime.
#include "platform/anim/AnimModule.h"

#include "platform/anim/AnimationSystem.h"
#include "platform/core/Runtime.h"

namespace tf {

void addAnimation(Runtime& runtime) { runtime.addService(std::make_unique<AnimationSystem>(runtime)); }

} // namespace tf
