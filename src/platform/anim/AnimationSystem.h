// The frame's animation step: controllers switch states, then every clip player moves on.
#pragma once

#include "platform/anim/PoseBlender.h"
#include "platform/core/Service.h"

namespace tf {

class Runtime;

// Runs after the frame's updates and routines, before the late updates, on game time: a time
// scale of 0 holds every clip where it is.
class AnimationSystem : public Service {
public:
    explicit AnimationSystem(Runtime& runtime) : runtime_(runtime) {}

    void afterUpdate() override;

private:
    Runtime& runtime_;
    PoseBlender blender_;
};

} // namespace tf
