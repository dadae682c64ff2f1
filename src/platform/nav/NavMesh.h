// A baked navigation mesh and the walkable routes found over it.
#pragma once

#include "platform/nav/NavBakeSettings.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <vector>

namespace tf {

class Log;
struct NavGeometry;

// A walkable route over the mesh: the start, every turn, and the end.
struct NavPath {
    std::vector<glm::vec3> corners; // empty when there is no route at all
    bool complete = false;          // false: the goal is out of reach and the route ends nearest to it
    float length() const;
};

// A baked navigation mesh and the queries agents and games make on it.
class NavMesh {
public:
    // Null when nothing is walkable or the bake fails; failures are logged as errors.
    static std::unique_ptr<NavMesh> bake(const NavGeometry& geometry, const NavBakeSettings& settings, Log& log);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    const NavBakeSettings& settings() const;
    int tileCount() const;
    int polygonCount() const;

    // The closest point of the mesh no farther than maxDistance; none when there is none.
    std::optional<glm::vec3> nearestPoint(const glm::vec3& point, float maxDistance) const;
    // Both ends are first moved onto the mesh, each within maxDistance.
    NavPath findPath(const glm::vec3& from, const glm::vec3& to, float maxDistance) const;

    // The library's side, known only to the backend files.
    struct Backend;
    explicit NavMesh(std::unique_ptr<Backend> backend);
    Backend& backend() const { return *backend_; }

private:
    std::unique_ptr<Backend> backend_;
};

} // namespace tf
