// A collider's geometry in its entity's frame, with the world scale applied.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <vector>

namespace tf {

// A collider's geometry in its entity's frame with the entity's world scale already applied, so
// only the world position and rotation remain to place it. The physics backend builds its
// shapes from this, and navigation gets its triangles from it, so both see the same solid.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Triangles };

    Kind kind = Kind::Box;
    glm::vec3 center{0.0f};      // offset from the entity's origin
    glm::vec3 halfExtents{0.0f}; // Box
    float radius = 0.0f;         // Sphere, Capsule
    float halfLength = 0.0f;     // Capsule: half the straight part between the caps
    int axis = 1;                // Capsule: 0, 1, 2 = x, y, z
    std::vector<glm::vec3> vertices;     // Triangles
    std::vector<std::uint32_t> indices;  // Triangles: three per triangle

    // Appends the surface as a world-space triangle soup for an entity at this pose.
    void appendTriangles(const glm::vec3& position, const glm::quat& rotation, std::vector<glm::vec3>& out) const;
};

} // namespace tf
