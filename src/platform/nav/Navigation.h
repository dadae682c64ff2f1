// The navigation of one runtime.
#pragma once

#include "platform/core/Service.h"
#include "platform/nav/NavMesh.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <vector>

namespace tf {

class NavCrowd;
class NavMeshAgent;
class Runtime;

// The navigation of one runtime: the mesh baked from the scene's colliders when a scene loads,
// queries on it, and the one crowd that walks every NavMeshAgent after the frame's updates.
class Navigation : public Service {
public:
    // How far a point may lie from the mesh and still be moved onto it.
    static constexpr float kSearchDistance = 5.0f;

    explicit Navigation(Runtime& runtime);
    ~Navigation() override;
    Navigation(const Navigation&) = delete;
    Navigation& operator=(const Navigation&) = delete;

    void sceneLoaded() override;
    void afterUpdate() override;

    // Bakes again from the colliders as they stand now; agents carry on over the new mesh.
    void rebuild();

    // Null when the scene has nothing walkable.
    const NavMesh* mesh() const { return mesh_.get(); }
    std::optional<glm::vec3> nearestPoint(const glm::vec3& point, float maxDistance = kSearchDistance) const;
    NavPath findPath(const glm::vec3& from, const glm::vec3& to) const;

    // Agents walking in the crowd, and how many it has room for before it grows.
    int crowdSize() const;
    int crowdCapacity() const;

private:
    friend class NavMeshAgent;
    void enlist(NavMeshAgent& agent);
    void dismiss(NavMeshAgent& agent);
    void headFor(NavMeshAgent& agent);
    void arrive(NavMeshAgent& agent);
    bool warp(NavMeshAgent& agent, const glm::vec3& target);
    float remainingDistance(const NavMeshAgent& agent) const;

    void restartCrowd();
    void place(NavMeshAgent& agent);
    void leaveCrowd(NavMeshAgent& agent);
    void syncMembership();
    void follow(NavMeshAgent& agent, float deltaTime);

    Runtime& runtime_;
    std::unique_ptr<NavMesh> mesh_;
    std::unique_ptr<NavCrowd> crowd_; // declared after the mesh it walks on, so it goes first
    std::vector<NavMeshAgent*> agents_;
};

} // namespace tf
