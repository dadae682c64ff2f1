// The node tree a model's clips move: rest poses, parents, and the clips themselves.
#pragma once

#include "platform/anim/AnimationClip.h"
#include "platform/anim/NodePose.h"

#include <string>
#include <vector>

namespace tf {

struct RigNode {
    std::string name;
    int parent = -1; // a node of the rig before this one; -1 at the model's root
    NodePose rest;
};

struct Rig {
    std::vector<RigNode> nodes; // parents before their children
    std::vector<AnimationClip> clips;
    // Nodes whose entities the animation step poses every frame: those that something other
    // than a skin hangs from (an arrow in a hand), and the moved nodes above them. The rest
    // keep their rest pose as entities; the renderer poses skins by itself.
    std::vector<int> posedNodes;
};

// The nodes to pose as entities: every moved node above (or at) a node that is not a joint.
std::vector<int> nodesToPose(const Rig& rig, const std::vector<bool>& isJoint);

} // namespace tf
