#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace tf {

// Triangle mesh geometry on the CPU side, in the mesh's own space. Shared by the renderer
// (drawing), physics (mesh colliders) and navigation (walkable ground).
struct MeshData {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals; // one per position, or empty
    std::vector<glm::vec2> uvs;     // one per position, or empty
    std::vector<std::uint32_t> indices; // three per triangle, counter-clockwise seen from outside
    // A skin's joints (indices into its joint list) and their weights, one set per position or
    // none; the heaviest joint comes first and the weights add up to 1.
    std::vector<glm::u16vec4> joints;
    std::vector<glm::vec4> weights;
};

} // namespace tf
