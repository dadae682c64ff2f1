// Walks its entity over the navigation mesh to a destination.
#include "platform/nav/NavMeshAgent.h"

#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/nav/Navigation.h"

namespace tf {

namespace {
// Asking again for (almost) the same destination keeps the route instead of planning anew, so
// games may call setDestination every frame.
constexpr float kSameDestination = 1e-3f;
} // namespace

void NavMeshAgent::reflect(Reflector<NavMeshAgent>& r) {
    r.field("speed", &NavMeshAgent::speed)
        .field("acceleration", &NavMeshAgent::acceleration)
        .field("angularSpeed", &NavMeshAgent::angularSpeed)
        .field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .field("radius", &NavMeshAgent::radius)
        .field("height", &NavMeshAgent::height)
        .field("destination", &NavMeshAgent::destination)
        .field("isStopped", &NavMeshAgent::isStopped)
        .field("velocity", &NavMeshAgent::velocity)
        .operation("stop", &NavMeshAgent::stop)
        .operation("resume", &NavMeshAgent::resume);
}

// Leaving in the destructor covers both ways out: a destroyed entity and a runtime shutting
// down, where onDestroy does not run.
NavMeshAgent::~NavMeshAgent() {
    if (navigation_) navigation_->dismiss(*this);
}

void NavMeshAgent::onCreate() {
    if (Navigation* navigation = runtime().findService<Navigation>()) navigation->enlist(*this);
}

void NavMeshAgent::setDestination(const glm::vec3& target) {
    if (hasPath_ && glm::distance(target, destination) < kSameDestination) return;
    destination = target;
    hasPath_ = true;
    if (navigation_) navigation_->headFor(*this);
}

float NavMeshAgent::remainingDistance() const {
    if (!hasPath_) return 0.0f;
    if (navigation_) return navigation_->remainingDistance(*this);
    return glm::distance(transform().position(), destination);
}

bool NavMeshAgent::warp(const glm::vec3& target) { return navigation_ && navigation_->warp(*this, target); }

} // namespace tf
