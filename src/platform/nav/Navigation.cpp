// The navigation of one runtime.
#include "platform/nav/Navigation.h"

#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/nav/NavCrowd.h"
#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavigationSettings.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace tf {

namespace {

constexpr int kMinCrowdCapacity = 64;
// An agent placed farther than this from the mesh does not join the crowd.
constexpr float kPlacementDistance = 2.0f;
// Detour slows agents down near the end of a route and they only creep the last centimetres;
// this close counts as there even with no stopping distance.
constexpr float kArrivalTolerance = 0.05f;
// Slower than this an agent keeps its heading rather than turning to a jittery velocity.
constexpr float kMinTurningSpeed = 0.1f;

NavAgentParams paramsOf(const NavMeshAgent& agent) {
    return {agent.radius, agent.height, agent.isStopped ? 0.0f : agent.speed, agent.acceleration};
}

void face(NavMeshAgent& agent, float deltaTime) {
    const glm::vec2 flat(agent.velocity.x, agent.velocity.z);
    if (glm::length(flat) < kMinTurningSpeed) return;
    Transform& transform = agent.transform();
    const float wanted = glm::degrees(std::atan2(flat.x, flat.y)); // yaw 0 faces +z
    const float current = transform.eulerAngles().y;
    const float maxTurn = agent.angularSpeed * deltaTime;
    const float turn = std::clamp(std::remainder(wanted - current, 360.0f), -maxTurn, maxTurn);
    transform.setRotation(Transform::fromEuler({0.0f, current + turn, 0.0f}));
}

} // namespace

Navigation::Navigation(Runtime& runtime) : runtime_(runtime) {}

Navigation::~Navigation() {
    for (NavMeshAgent* agent : agents_) agent->navigation_ = nullptr;
}

void Navigation::sceneLoaded() { rebuild(); }

void Navigation::rebuild() {
    crowd_.reset(); // it walks on the old mesh
    const NavigationSettings* custom = runtime_.scene().findObjectOfType<NavigationSettings>();
    const NavBakeSettings settings = custom ? static_cast<const NavBakeSettings&>(*custom) : NavBakeSettings{};
    mesh_ = NavMesh::bake(gatherNavGeometry(runtime_.scene()), settings, runtime_.log());
    for (NavMeshAgent* agent : agents_) agent->offMesh_ = false;
    restartCrowd();
}

std::optional<glm::vec3> Navigation::nearestPoint(const glm::vec3& point, float maxDistance) const {
    if (!mesh_) return std::nullopt;
    return mesh_->nearestPoint(point, maxDistance);
}

NavPath Navigation::findPath(const glm::vec3& from, const glm::vec3& to) const {
    if (!mesh_) return {};
    return mesh_->findPath(from, to, kSearchDistance);
}

int Navigation::crowdSize() const { return crowd_ ? crowd_->size() : 0; }
int Navigation::crowdCapacity() const { return crowd_ ? crowd_->capacity() : 0; }

// A new crowd with room for every active agent (rounded up to a power of two), which all join
// again where they stand, keeping their velocity and destination.
void Navigation::restartCrowd() {
    crowd_.reset();
    for (NavMeshAgent* agent : agents_) agent->slot_.reset();
    if (!mesh_) return;
    unsigned active = 0;
    float maxRadius = mesh_->settings().agentRadius;
    for (const NavMeshAgent* agent : agents_)
        if (agent->isActiveAndEnabled()) {
            ++active;
            maxRadius = std::max(maxRadius, agent->radius);
        }
    const int capacity = std::max(kMinCrowdCapacity, static_cast<int>(std::bit_ceil(active)));
    crowd_ = std::make_unique<NavCrowd>(*mesh_, capacity, maxRadius);
    for (NavMeshAgent* agent : agents_)
        if (agent->isActiveAndEnabled()) place(*agent);
}

void Navigation::place(NavMeshAgent& agent) {
    if (!crowd_ || agent.offMesh_) return;
    if (crowd_->full() || agent.radius > crowd_->maxAgentRadius()) {
        restartCrowd(); // which places this agent too
        return;
    }
    const std::optional<glm::vec3> onMesh = mesh_->nearestPoint(agent.transform().position(), kPlacementDistance);
    const std::optional<int> slot = onMesh ? crowd_->add(*onMesh, paramsOf(agent)) : std::nullopt;
    if (!slot) {
        agent.offMesh_ = true;
        runtime_.log().info("NavMeshAgent of '" + agent.entity().name() + "' is not on the navigation mesh");
        return;
    }
    agent.slot_ = slot;
    agent.transform().setPosition(*onMesh);
    crowd_->setVelocity(*slot, agent.velocity);
    if (agent.hasPath_) headFor(agent);
}

void Navigation::leaveCrowd(NavMeshAgent& agent) {
    if (agent.slot_ && crowd_) crowd_->remove(*agent.slot_);
    agent.slot_.reset();
}

void Navigation::enlist(NavMeshAgent& agent) {
    agent.navigation_ = this;
    agent.listIndex_ = agents_.size();
    agents_.push_back(&agent);
    // It joins the crowd in this frame's afterUpdate: during a scene load the crowd still walks
    // on the old scene's mesh.
}

void Navigation::dismiss(NavMeshAgent& agent) {
    leaveCrowd(agent);
    NavMeshAgent* last = agents_.back();
    agents_[agent.listIndex_] = last;
    last->listIndex_ = agent.listIndex_;
    agents_.pop_back();
    agent.navigation_ = nullptr;
}

void Navigation::headFor(NavMeshAgent& agent) {
    if (!agent.slot_) return; // asked for when it joins the crowd
    const int slot = *agent.slot_;
    // Already close enough as the crow flies: there is nothing to walk.
    if (glm::distance(crowd_->position(slot), agent.destination) <= agent.stoppingDistance) {
        arrive(agent);
        return;
    }
    if (!crowd_->setTarget(slot, agent.destination, kSearchDistance)) agent.hasPath_ = false;
}

void Navigation::arrive(NavMeshAgent& agent) {
    crowd_->halt(*agent.slot_);
    agent.velocity = glm::vec3(0.0f);
    agent.hasPath_ = false;
}

bool Navigation::warp(NavMeshAgent& agent, const glm::vec3& target) {
    const std::optional<glm::vec3> onMesh = nearestPoint(target);
    if (!onMesh) return false;
    leaveCrowd(agent);
    agent.transform().setPosition(*onMesh);
    agent.velocity = glm::vec3(0.0f);
    agent.offMesh_ = false;
    if (agent.isActiveAndEnabled()) place(agent);
    return true;
}

float Navigation::remainingDistance(const NavMeshAgent& agent) const {
    if (agent.slot_ && crowd_->targetState(*agent.slot_) == NavTargetState::Walking)
        return crowd_->remainingDistance(*agent.slot_);
    return glm::distance(agent.transform().position(), agent.destination);
}

void Navigation::syncMembership() {
    // Index loop: a growing crowd re-places everyone, but the list itself stays as it is.
    for (std::size_t i = 0; i < agents_.size(); ++i) {
        NavMeshAgent& agent = *agents_[i];
        const bool active = agent.isActiveAndEnabled();
        if (active && !agent.slot_) place(agent);
        if (!active && agent.slot_) leaveCrowd(agent);
    }
}

void Navigation::afterUpdate() {
    if (!crowd_) return;
    syncMembership();
    for (NavMeshAgent* agent : agents_)
        if (agent->slot_) crowd_->setParams(*agent->slot_, paramsOf(*agent));
    const float deltaTime = runtime_.time().deltaTime();
    if (deltaTime <= 0.0f) return; // time stands still, and so do the agents
    crowd_->update(deltaTime);
    for (NavMeshAgent* agent : agents_)
        if (agent->slot_) follow(*agent, deltaTime);
}

void Navigation::follow(NavMeshAgent& agent, float deltaTime) {
    const int slot = *agent.slot_;
    agent.velocity = crowd_->velocity(slot);
    agent.transform().setPosition(crowd_->position(slot));
    face(agent, deltaTime);
    if (!agent.hasPath_) return;
    switch (crowd_->targetState(slot)) {
    case NavTargetState::Walking: {
        const float within = std::max(agent.stoppingDistance, kArrivalTolerance);
        if (crowd_->remainingDistance(slot, within) <= within) arrive(agent);
        return;
    }
    case NavTargetState::Pending: return;
    case NavTargetState::None:
    case NavTargetState::Failed: agent.hasPath_ = false; return;
    }
}

} // namespace tf
