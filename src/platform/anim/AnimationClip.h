// One animation clip: its name, length, wrap mode and the keyframes that move a rig's nodes.
#pragma once

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace tf {

enum class ChannelPath { Translation, Rotation, Scale };
enum class Interpolation { Linear, Step };

// The keyframes of one property of one rig node. Values are xyz for translation and scale,
// a quaternion's xyzw for rotation.
struct ClipChannel {
    int node = 0;
    ChannelPath path = ChannelPath::Translation;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<float> times; // seconds, ascending
    std::vector<glm::vec4> values;
};

struct AnimationClip {
    std::string name;
    float length = 0.0f; // seconds
    bool loop = true;    // else it holds its last pose
    std::vector<ClipChannel> channels; // none for a clip authored by length alone
};

} // namespace tf
