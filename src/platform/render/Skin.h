// A model's skin: the rig nodes that bend a mesh, and the inverse of each one's bind pose.
#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace tf {

struct Skin {
    std::vector<int> joints; // rig nodes; a vertex's joint numbers index this list
    std::vector<glm::mat4> inverseBind; // model root space to each joint's space at bind time
};

} // namespace tf
