// Blends the playing clip states of a rig into node poses.
#pragma once

#include "platform/anim/ClipState.h"
#include "platform/anim/NodePose.h"
#include "platform/anim/Rig.h"

#include <glm/glm.hpp>

#include <vector>

namespace tf {

// The value of a channel at a time in its clip (clamped to its keys).
glm::vec4 sampleChannel(const ClipChannel& channel, float time);

// Keeps its scratch memory between calls; one per user.
class PoseBlender {
public:
    // Local poses of the rig's nodes from the states (by weight; rotations slerped). A node no
    // playing clip moves, and the share of weight the clips leave under 1, take the rest pose.
    // With `only`, just those nodes are worked out and the others hold nothing of use. Valid
    // until the next call.
    const std::vector<NodePose>& blend(const Rig& rig, const std::vector<ClipState>& states,
                                       const std::vector<int>* only = nullptr);

private:
    struct Sum {
        glm::vec3 translation{0.0f};
        glm::vec3 scale{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        float translationWeight = 0.0f;
        float rotationWeight = 0.0f;
        float scaleWeight = 0.0f;
    };
    void add(Sum& sum, const ClipChannel& channel, const glm::vec4& value, float weight) const;
    static void finish(const Sum& sum, const NodePose& rest, NodePose& out);

    std::vector<Sum> sums_;
    std::vector<NodePose> pose_;
    std::vector<char> wanted_;
};

// Each node's matrix in the model root's space, from local poses.
void rootRelative(const Rig& rig, const std::vector<NodePose>& pose, std::vector<glm::mat4>& out);

} // namespace tf
