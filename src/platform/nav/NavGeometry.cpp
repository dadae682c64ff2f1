// Something agents must walk around: its outline seen from above and the heights it spans.
#include "platform/nav/NavGeometry.h"

#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"

#include <algorithm>

namespace tf {

namespace {

// Above 0 when o, a, b turn left, 0 when they are in line: (0,0), (1,0), (1,1) gives 1.
float cross(const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Monotone chain: sorts the points, then walks the lower and the upper side.
std::vector<glm::vec2> convexHull(std::vector<glm::vec2> points) {
    std::sort(points.begin(), points.end(), [](const glm::vec2& a, const glm::vec2& b) {
        return a.x != b.x ? a.x < b.x : a.y < b.y;
    });
    // Repeats go first, so the check below counts distinct points; one or two are returned as they
    // are.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3) return points;
    std::vector<glm::vec2> hull(points.size() * 2);
    std::size_t k = 0;
    // Points in line are popped too, so (0,0), (1,0), (2,0) end as the segment (0,0), (2,0).
    for (const glm::vec2& p : points) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0.0f) --k;
        hull[k++] = p;
    }
    // The upper walk may not pop below this size, or it would eat into the finished lower side.
    const std::size_t lowerSize = k + 1;
    for (auto it = points.rbegin() + 1; it != points.rend(); ++it) {
        while (k >= lowerSize && cross(hull[k - 2], hull[k - 1], *it) <= 0.0f) --k;
        hull[k++] = *it;
    }
    hull.resize(k - 1); // the last point repeats the first
    return hull;
}

} // namespace

NavObstacle obstacleAround(const std::vector<glm::vec3>& points) {
    NavObstacle obstacle;
    if (points.empty()) return obstacle;
    std::vector<glm::vec2> flat;
    flat.reserve(points.size());
    obstacle.bottom = obstacle.top = points.front().y;
    for (const glm::vec3& p : points) {
        flat.emplace_back(p.x, p.z);
        obstacle.bottom = std::min(obstacle.bottom, p.y);
        obstacle.top = std::max(obstacle.top, p.y);
    }
    obstacle.footprint = convexHull(std::move(flat));
    return obstacle;
}

// The segment (0,0) to (4,0) with half size 0.5 gives eight corners, whose hull is the rectangle
// (-0.5,-0.5) to (4.5,0.5). A single point becomes a square.
std::vector<glm::vec2> widenFootprint(const std::vector<glm::vec2>& footprint, float halfSize) {
    std::vector<glm::vec2> corners;
    corners.reserve(footprint.size() * 4);
    for (const glm::vec2& p : footprint)
        for (const glm::vec2 offset : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)})
            corners.push_back(p + offset * halfSize);
    return convexHull(std::move(corners));
}

NavGeometry gatherNavGeometry(const Scene& scene) {
    NavGeometry geometry;
    std::vector<glm::vec3> triangles;
    for (const Entity* entity : scene.entities()) {
        if (!entity->activeInHierarchy()) continue;
        for (const Collider* collider : entity->getComponents<Collider>()) {
            if (!collider->enabled() || collider->isTrigger || !collider->isStatic()) continue;
            if (!collider->walkable && !collider->obstacle) continue;
            triangles.clear();
            collider->appendWorldTriangles(triangles);
            // An obstacle that is also walkable is cut out all the same: being in the way wins.
            if (collider->obstacle) {
                NavObstacle obstacle = obstacleAround(triangles);
                if (!obstacle.footprint.empty()) geometry.obstacles.push_back(std::move(obstacle));
            } else {
                geometry.walkableTriangles.insert(geometry.walkableTriangles.end(), triangles.begin(), triangles.end());
            }
        }
    }
    return geometry;
}

} // namespace tf
