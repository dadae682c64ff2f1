// The animation step over the scene's controllers and clip players.
#include "platform/anim/AnimationSystem.h"

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

namespace tf {

void AnimationSystem::afterUpdate() {
    Scene& scene = runtime_.scene();
    scene.forEachObjectOfType<Animator>([](Animator& animator) {
        if (animator.enabled()) animator.step();
    });
    const float seconds = runtime_.time().deltaTime();
    scene.forEachObjectOfType<Animation>([&](Animation& animation) {
        if (animation.enabled()) animation.advance(seconds, blender_);
    });
}

} // namespace tf
