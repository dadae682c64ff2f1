// Walks its entity over the navigation mesh to a destination.
#pragma once

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"

#include <glm/glm.hpp>

#include <optional>

namespace tf {

class Navigation;

// Walks its entity over the navigation mesh to a destination, steering round the other agents,
// turning to face where it goes and keeping its feet on the mesh. The crowd owns the position
// while the agent is on the mesh: move it with warp(), not through the transform.
class NavMeshAgent : public Component {
public:
    float speed = 3.5f;          // metres per second
    float acceleration = 8.0f;   // metres per second squared
    float angularSpeed = 120.0f; // degrees per second
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    float height = 2.0f;

    // State, kept by the agent and shown in dumps.
    glm::vec3 destination{0.0f};
    bool isStopped = false;
    glm::vec3 velocity{0.0f};

    static void reflect(Reflector<NavMeshAgent>& r);

    NavMeshAgent() = default;
    ~NavMeshAgent() override;

    // Sets off along a route planned over the next frames. A destination off the mesh is moved
    // onto it; one out of reach leads as near as the mesh allows. Stopped agents stay stopped.
    void setDestination(const glm::vec3& target);
    // Halts where it is and keeps the route, so resume() goes on along it.
    void stop() { isStopped = true; }
    void resume() { isStopped = false; }
    // Metres left along the route; the straight line while the route is still being planned,
    // 0 without a destination.
    float remainingDistance() const;
    // True from setDestination until the agent arrives or no route can be found.
    bool hasPath() const { return hasPath_; }
    // Jumps to the mesh point nearest the target, keeping the destination; false when the mesh
    // is not near.
    bool warp(const glm::vec3& target);

    void onCreate() override;

private:
    friend class Navigation;
    Navigation* navigation_ = nullptr;
    std::optional<int> slot_;  // in the crowd
    std::size_t listIndex_ = 0; // in the navigation's agent list
    bool hasPath_ = false;
    bool offMesh_ = false;      // placement failed; tried again after a warp or a new mesh
};

} // namespace tf
