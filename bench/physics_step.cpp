// The cost of one physics step: a few falling bodies over a field of static colliders.
#include "BenchRuntime.h"

#include "platform/core/Entity.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/physics/Rigidbody.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace tf::bench {
namespace {

constexpr int kBodies = 20;

void stepWithStaticField(benchmark::State& state) {
    auto runtime = emptyRuntime();
    const auto count = static_cast<int>(state.range(0));
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    for (int i = 0; i < count; ++i) {
        Entity& e = runtime->scene().createEntity("solid");
        e.transform().setPosition({2.0f * static_cast<float>(i % side), 0.5f, 2.0f * static_cast<float>(i / side)});
        e.addComponent<BoxCollider>();
    }
    // Bodies dropped high enough that they keep falling through the whole measurement.
    for (int i = 0; i < kBodies; ++i) {
        Entity& e = runtime->scene().createEntity("faller");
        e.transform().setPosition({static_cast<float>(i), 1e6f, 0.0f});
        e.addComponent<SphereCollider>();
        e.addComponent<Rigidbody>();
    }
    for (auto _ : state) runtime->runFrame(Time::kPhysicsStep); // one step per frame
}
// 200 static colliders is the baseline; the walk over the colliders each step is what grows.
BENCHMARK(stepWithStaticField)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tf::bench
