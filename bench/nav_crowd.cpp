// Frame cost of a walking crowd: agents pacing to and fro on a plane, at the same density
// whatever their number, so the cost per agent should stay flat as the crowd grows.
// Goal: 1,000 agents under 5 ms per frame on one core; 250 is the baseline for the ratios.
#include "BenchRuntime.h"

#include "platform/core/Entity.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/Navigation.h"
#include "platform/physics/PrimitiveColliders.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace tf::bench {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSpacing = 4.0f; // between neighbours at the start
constexpr float kLeg = 20.0f;    // each agent walks this far, turns and walks back

struct Pacer {
    NavMeshAgent* agent;
    glm::vec3 home;
    glm::vec3 away;
};

// Rows walk east and west by turns, so neighbouring rows keep passing each other.
std::vector<Pacer> pacingCrowd(Runtime& runtime, int count) {
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    const float extent = static_cast<float>(side) * kSpacing;
    Entity& ground = runtime.scene().createEntity("ground");
    PlaneCollider& plane = ground.addComponent<PlaneCollider>();
    plane.size = glm::vec2(extent + 2.0f * kLeg + 10.0f);
    plane.walkable = true;
    runtime.service<Navigation>().rebuild();

    std::vector<Pacer> crowd;
    for (int i = 0; i < count; ++i) {
        const int row = i / side;
        const glm::vec3 home(static_cast<float>(i % side) * kSpacing - extent * 0.5f, 0.0f,
                             static_cast<float>(row) * kSpacing - extent * 0.5f);
        const glm::vec3 away = home + glm::vec3(row % 2 == 0 ? kLeg : -kLeg, 0.0f, 0.0f);
        Entity& e = runtime.scene().createEntity("pacer");
        e.transform().setPosition(home);
        NavMeshAgent& agent = e.addComponent<NavMeshAgent>();
        agent.setDestination(away);
        crowd.push_back({&agent, home, away});
    }
    return crowd;
}

void turnArrivals(std::vector<Pacer>& crowd) {
    for (Pacer& p : crowd)
        if (!p.agent->hasPath()) {
            std::swap(p.home, p.away);
            p.agent->setDestination(p.away);
        }
}

void crowdFrame(benchmark::State& state) {
    auto runtime = emptyRuntime();
    const auto count = static_cast<int>(state.range(0));
    std::vector<Pacer> crowd = pacingCrowd(*runtime, count);
    for (int i = 0; i < 60; ++i) runtime->runFrame(kFrame); // every route planned, everyone walking
    for (auto _ : state) {
        runtime->runFrame(kFrame);
        turnArrivals(crowd);
    }
    // Seconds per agent and frame, printed with a unit prefix (600n is 600 ns).
    state.counters["per_agent"] =
        benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(crowdFrame)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tf::bench
