// One animation clip: its name, length and wrap mode (keyframes join it with models).
#pragma once

#include <string>

namespace tf {

struct AnimationClip {
    std::string name;
    float length = 0.0f; // seconds
    bool loop = true;    // else it holds its last pose
};

} // namespace tf
