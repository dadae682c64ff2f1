// Agents steered together over one mesh, each avoiding the others.
#pragma once

#include <glm/glm.hpp>

#include <limits>
#include <memory>
#include <optional>

namespace tf {

class NavMesh;

struct NavAgentParams {
    float radius = 0.5f;
    float height = 2.0f;
    float maxSpeed = 3.5f;
    float maxAcceleration = 8.0f;
};

enum class NavTargetState { None, Pending, Walking, Failed };

// Agents steered together over one mesh, each avoiding the others. A crowd has a fixed number of
// slots; whoever needs more makes a bigger crowd and moves the agents over.
class NavCrowd {
public:
    NavCrowd(const NavMesh& mesh, int capacity, float maxAgentRadius);
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    int capacity() const { return capacity_; }
    float maxAgentRadius() const { return maxAgentRadius_; }
    bool full() const { return count_ >= capacity_; }
    int size() const { return count_; }

    // A slot for an agent standing at a point of the mesh; none when the crowd is full or the
    // point is not on the mesh.
    std::optional<int> add(const glm::vec3& position, const NavAgentParams& params);
    void remove(int slot);
    void setParams(int slot, const NavAgentParams& params);

    // Heads for the mesh point nearest the target, planning the route over the next updates;
    // false when no mesh lies within searchDistance of the target.
    bool setTarget(int slot, const glm::vec3& target, float searchDistance);
    // Drops the target and stands still at once.
    void halt(int slot);
    void setVelocity(int slot, const glm::vec3& velocity);

    void update(float deltaTime);

    glm::vec3 position(int slot) const;
    glm::vec3 velocity(int slot) const;
    NavTargetState targetState(int slot) const;
    // The length of the rest of the route. Once it is known to pass `limit`, measuring stops
    // and the figure returned is only a lower bound above the limit.
    float remainingDistance(int slot, float limit = std::numeric_limits<float>::infinity()) const;

private:
    struct Backend;
    std::unique_ptr<Backend> backend_;
    int capacity_;
    float maxAgentRadius_;
    int count_ = 0;
};

} // namespace tf
