// Something agents must walk around: its outline seen from above and the heights it spans.
#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace tf {

class Scene;

// Something agents must walk around: its outline seen from above and the heights it spans.
struct NavObstacle {
    std::vector<glm::vec2> footprint; // convex, counter-clockwise in (x, z); a thin wall may be a segment
    float bottom = 0.0f;
    float top = 0.0f;
};

// What a navigation mesh is baked from, in world space.
struct NavGeometry {
    std::vector<glm::vec3> walkableTriangles; // three points per triangle
    std::vector<NavObstacle> obstacles;
};

// The static, solid colliders of the active entities, in creation order: walkable ones become
// ground, obstacle ones are cut out of it.
NavGeometry gatherNavGeometry(const Scene& scene);

// An obstacle covering the given points: their convex outline from above and their height range.
NavObstacle obstacleAround(const std::vector<glm::vec3>& points);

// The outline grown by a square of the given half size: every grid cell it overlaps has its
// centre inside the result, so even a wall thinner than a cell blocks its cells.
std::vector<glm::vec2> widenFootprint(const std::vector<glm::vec2>& footprint, float halfSize);

} // namespace tf
