// A baked navigation mesh and the walkable routes found over it.
#include "platform/nav/NavMesh.h"

#include "platform/nav/NavMeshBackend.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <glm/gtc/type_ptr.hpp>

#include <vector>

namespace tf {

namespace {

// Long enough for a route across any battlefield we bake; longer ones come back partial.
constexpr int kMaxPathPolygons = 1024;

struct MeshPoint {
    dtPolyRef polygon = 0;
    glm::vec3 position{0.0f};
};

// Detour reports success with polygon 0 when the box holds no mesh, so both are checked. With
// maxDistance 1 the box reaches corners 1.73 away, which the distance test then turns down.
std::optional<MeshPoint> nearestOnMesh(const dtNavMeshQuery& query, const glm::vec3& point, float maxDistance) {
    const glm::vec3 extents(maxDistance);
    const dtQueryFilter filter;
    MeshPoint found;
    const dtStatus status =
        query.findNearestPoly(glm::value_ptr(point), glm::value_ptr(extents), &filter, &found.polygon, glm::value_ptr(found.position));
    if (dtStatusFailed(status) || found.polygon == 0) return std::nullopt;
    // The search covers a box; its corners lie farther than maxDistance.
    if (glm::distance(point, found.position) > maxDistance) return std::nullopt;
    return found;
}

} // namespace

// The query points into the mesh and so goes first. Both calls accept null, which lets a bake that
// gives up halfway drop its backend.
NavMesh::Backend::~Backend() {
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
}

float NavPath::length() const {
    float total = 0.0f;
    // Starting at 1 makes a route with no corners or a single one 0 long.
    for (std::size_t i = 1; i < corners.size(); ++i) total += glm::distance(corners[i - 1], corners[i]);
    return total;
}

NavMesh::NavMesh(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {}
NavMesh::~NavMesh() = default;

const NavBakeSettings& NavMesh::settings() const { return backend_->settings; }
int NavMesh::tileCount() const { return backend_->tiles; }
int NavMesh::polygonCount() const { return backend_->polygons; }

std::optional<glm::vec3> NavMesh::nearestPoint(const glm::vec3& point, float maxDistance) const {
    const std::optional<MeshPoint> found = nearestOnMesh(*backend_->query, point, maxDistance);
    if (!found) return std::nullopt;
    return found->position;
}

// An end too far from the mesh gives an empty, incomplete path. When both ends lie in one polygon,
// the chain is that polygon alone.
NavPath NavMesh::findPath(const glm::vec3& from, const glm::vec3& to, float maxDistance) const {
    const dtNavMeshQuery& query = *backend_->query;
    const std::optional<MeshPoint> start = nearestOnMesh(query, from, maxDistance);
    const std::optional<MeshPoint> goal = nearestOnMesh(query, to, maxDistance);
    NavPath path;
    if (!start || !goal) return path;

    const dtQueryFilter filter;
    std::vector<dtPolyRef> polygons(kMaxPathPolygons);
    int polygonCount = 0;
    const dtStatus status = query.findPath(start->polygon, goal->polygon, glm::value_ptr(start->position),
                                           glm::value_ptr(goal->position), &filter, polygons.data(), &polygonCount,
                                           kMaxPathPolygons);
    if (dtStatusFailed(status) || polygonCount == 0) return path;

    // A partial route ends at the reachable point closest to the goal.
    path.complete = polygons[static_cast<std::size_t>(polygonCount - 1)] == goal->polygon;
    // The last polygon is not the goal's when the goal is cut off, the search ran out of nodes or
    // the chain filled the buffer. The end is then pulled back into that last polygon, since the
    // corners must stay inside the chain.
    glm::vec3 end = goal->position;
    if (!path.complete)
        query.closestPointOnPoly(polygons[static_cast<std::size_t>(polygonCount - 1)], glm::value_ptr(goal->position),
                                 glm::value_ptr(end), nullptr);

    std::vector<glm::vec3> corners(kMaxPathPolygons);
    int cornerCount = 0;
    query.findStraightPath(glm::value_ptr(start->position), glm::value_ptr(end), polygons.data(), polygonCount,
                           glm::value_ptr(corners.front()), nullptr, nullptr, &cornerCount, kMaxPathPolygons);
    // The buffer was sized for the longest route allowed; this cuts it to the corners written.
    corners.resize(static_cast<std::size_t>(cornerCount));
    path.corners = std::move(corners);
    return path;
}

} // namespace tf
