// Agents steered together over one mesh, each avoiding the others.
#include "platform/nav/NavCrowd.h"

#include "platform/nav/NavMeshBackend.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <glm/gtc/type_ptr.hpp>

#include <array>
#include <stdexcept>

namespace tf {

namespace {

// No separation: it keeps pushing agents in a crowd apart, so they never settle at their
// destinations. Avoidance and the crowd's collision step keep them from overlapping.
constexpr unsigned char kSteering =
    DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
// Neighbours and walls are looked for this many radii around an agent. The library takes at most
// 32 candidates from that square, so in a dense crowd a wider one fills up with far agents and
// misses the ones touching, which then sink into each other.
constexpr float kCollisionQueryRadii = 4.0f;
constexpr float kPathOptimizationRadii = 30.0f;
constexpr int kMaxRouteCorners = 256;

dtCrowdAgentParams toDetour(const NavAgentParams& p) {
    dtCrowdAgentParams out{};
    out.radius = p.radius;
    out.height = p.height;
    out.maxAcceleration = p.maxAcceleration;
    out.maxSpeed = p.maxSpeed;
    out.collisionQueryRange = p.radius * kCollisionQueryRadii;
    out.pathOptimizationRange = p.radius * kPathOptimizationRadii;
    out.separationWeight = 0.0f;
    out.updateFlags = kSteering;
    out.obstacleAvoidanceType = 0;
    out.queryFilterType = 0;
    out.userData = nullptr;
    return out;
}

glm::vec3 toVec(const float* v) { return {v[0], v[1], v[2]}; }

} // namespace

struct NavCrowd::Backend {
    dtCrowd* crowd = dtAllocCrowd();
    dtNavMeshQuery* query = nullptr; // the mesh's own, for sliding the ends of routes
    Backend() = default;
    ~Backend() { dtFreeCrowd(crowd); }
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;
};

NavCrowd::NavCrowd(const NavMesh& mesh, int capacity, float maxAgentRadius)
    : backend_(std::make_unique<Backend>()), capacity_(capacity), maxAgentRadius_(maxAgentRadius) {
    dtCrowd* crowd = backend_->crowd;
    backend_->query = mesh.backend().query;
    if (!crowd || !crowd->init(capacity, maxAgentRadius, mesh.backend().mesh))
        throw std::runtime_error("the navigation crowd could not be set up");
    // Fewer velocity samples than the library's default: crowds of thousands must stay cheap,
    // and at walking speed the coarser choice does not show.
    dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(0);
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 1;
    crowd->setObstacleAvoidanceParams(0, &avoidance);
}

NavCrowd::~NavCrowd() = default;

std::optional<int> NavCrowd::add(const glm::vec3& position, const NavAgentParams& params) {
    if (full()) return std::nullopt;
    dtCrowd& crowd = *backend_->crowd;
    const dtCrowdAgentParams detourParams = toDetour(params);
    const int slot = crowd.addAgent(glm::value_ptr(position), &detourParams);
    if (slot < 0) return std::nullopt;
    if (crowd.getAgent(slot)->state == DT_CROWDAGENT_STATE_INVALID) {
        crowd.removeAgent(slot);
        return std::nullopt;
    }
    ++count_;
    return slot;
}

void NavCrowd::remove(int slot) {
    backend_->crowd->removeAgent(slot);
    --count_;
}

void NavCrowd::setParams(int slot, const NavAgentParams& params) {
    dtCrowdAgentParams detourParams = toDetour(params);
    // An agent with nowhere to go, or held where it is, wants no velocity: sampling for a safe
    // one can only give zero, so it is skipped. The standing agents of a big battle are most.
    const dtCrowdAgent& agent = *backend_->crowd->getAgent(slot);
    if (params.maxSpeed <= 0.0f || agent.targetState == DT_CROWDAGENT_TARGET_NONE)
        detourParams.updateFlags &= static_cast<unsigned char>(~DT_CROWD_OBSTACLE_AVOIDANCE);
    backend_->crowd->updateAgentParameters(slot, &detourParams);
}

bool NavCrowd::setTarget(int slot, const glm::vec3& target, float searchDistance) {
    dtCrowd& crowd = *backend_->crowd;
    const glm::vec3 extents(searchDistance);
    dtPolyRef polygon = 0;
    glm::vec3 onMesh(0.0f);
    const dtStatus status = crowd.getNavMeshQuery()->findNearestPoly(
        glm::value_ptr(target), glm::value_ptr(extents), crowd.getFilter(0), &polygon, glm::value_ptr(onMesh));
    if (dtStatusFailed(status) || polygon == 0) return false;
    // A target that moved within the polygon the route already ends on (a chased unit, a few
    // centimetres a frame) keeps the route and only slides its end: planning it anew every frame
    // would give the same route, for thousands of chasers at once.
    dtCrowdAgent& agent = *crowd.getEditableAgent(slot);
    if (agent.targetState == DT_CROWDAGENT_TARGET_VALID && agent.targetRef == polygon &&
        agent.corridor.getLastPoly() == polygon) {
        agent.corridor.moveTargetPosition(glm::value_ptr(onMesh), backend_->query, crowd.getFilter(0));
        dtVcopy(agent.targetPos, agent.corridor.getTarget());
        return true;
    }
    return crowd.requestMoveTarget(slot, polygon, glm::value_ptr(onMesh));
}

void NavCrowd::halt(int slot) {
    dtCrowd& crowd = *backend_->crowd;
    crowd.resetMoveTarget(slot);
    dtCrowdAgent* agent = crowd.getEditableAgent(slot);
    dtVset(agent->vel, 0.0f, 0.0f, 0.0f);
    dtVset(agent->nvel, 0.0f, 0.0f, 0.0f);
    dtVset(agent->dvel, 0.0f, 0.0f, 0.0f);
}

void NavCrowd::setVelocity(int slot, const glm::vec3& velocity) {
    dtVcopy(backend_->crowd->getEditableAgent(slot)->vel, glm::value_ptr(velocity));
}

void NavCrowd::update(float deltaTime) { backend_->crowd->update(deltaTime, nullptr); }

glm::vec3 NavCrowd::position(int slot) const { return toVec(backend_->crowd->getAgent(slot)->npos); }
glm::vec3 NavCrowd::velocity(int slot) const { return toVec(backend_->crowd->getAgent(slot)->vel); }

NavTargetState NavCrowd::targetState(int slot) const {
    switch (backend_->crowd->getAgent(slot)->targetState) {
    case DT_CROWDAGENT_TARGET_VALID: return NavTargetState::Walking;
    case DT_CROWDAGENT_TARGET_FAILED: return NavTargetState::Failed;
    case DT_CROWDAGENT_TARGET_REQUESTING:
    case DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE:
    case DT_CROWDAGENT_TARGET_WAITING_FOR_PATH: return NavTargetState::Pending;
    default: return NavTargetState::None;
    }
}

float NavCrowd::remainingDistance(int slot, float limit) const {
    dtCrowd& crowd = *backend_->crowd;
    const dtCrowdAgent& agent = *crowd.getAgent(slot);
    if (agent.targetState != DT_CROWDAGENT_TARGET_VALID) return 0.0f;
    // The crowd keeps the next few corners; when the end is among them that is the whole route.
    float total = 0.0f;
    glm::vec3 from = toVec(agent.npos);
    for (int i = 0; i < agent.ncorners; ++i) {
        const glm::vec3 corner = toVec(&agent.cornerVerts[i * 3]);
        total += glm::distance(from, corner);
        from = corner;
    }
    const bool endInSight = agent.ncorners > 0 && (agent.cornerFlags[agent.ncorners - 1] & DT_STRAIGHTPATH_END) != 0;
    if (endInSight || total > limit) return total;

    std::array<glm::vec3, kMaxRouteCorners> corners{};
    int count = 0;
    crowd.getNavMeshQuery()->findStraightPath(agent.npos, agent.corridor.getTarget(), agent.corridor.getPath(),
                                              agent.corridor.getPathCount(), glm::value_ptr(corners.front()), nullptr,
                                              nullptr, &count, kMaxRouteCorners);
    total = 0.0f;
    for (int i = 1; i < count; ++i) total += glm::distance(corners[static_cast<std::size_t>(i - 1)], corners[static_cast<std::size_t>(i)]);
    return total;
}

} // namespace tf
