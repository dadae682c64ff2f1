// Which of a rig's nodes the game can see moving.
#include "platform/anim/Rig.h"

namespace tf {

std::vector<int> nodesToPose(const Rig& rig, const std::vector<bool>& isJoint) {
    const std::size_t count = rig.nodes.size();
    std::vector<bool> moved(count, false);
    for (const AnimationClip& clip : rig.clips)
        for (const ClipChannel& channel : clip.channels) moved[static_cast<std::size_t>(channel.node)] = true;
    std::vector<bool> posed(count, false);
    for (std::size_t i = 0; i < count; ++i) {
        if (i < isJoint.size() && isJoint[i]) continue;
        for (int n = static_cast<int>(i); n >= 0; n = rig.nodes[static_cast<std::size_t>(n)].parent)
            if (moved[static_cast<std::size_t>(n)]) posed[static_cast<std::size_t>(n)] = true;
    }
    std::vector<int> nodes;
    for (std::size_t i = 0; i < count; ++i)
        if (posed[i]) nodes.push_back(static_cast<int>(i));
    return nodes;
}

} // namespace tf
