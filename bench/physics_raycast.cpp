// Ray casts per second against a field of static colliders, as taps through the camera make them.
#include "BenchRuntime.h"

#include "platform/core/Entity.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PrimitiveColliders.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace tf::bench {
namespace {

// Ground under boxes and balls on a square grid two units apart; more colliders make a wider field.
void fillField(Runtime& runtime, int count) {
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    const float width = 2.0f * static_cast<float>(side);
    Entity& ground = runtime.scene().createEntity("ground");
    ground.transform().setPosition({width / 2.0f, 0.0f, width / 2.0f});
    ground.addComponent<PlaneCollider>().size = {width, width};
    for (int i = 0; i < count; ++i) {
        Entity& e = runtime.scene().createEntity("solid");
        e.transform().setPosition({2.0f * static_cast<float>(i % side), 0.5f, 2.0f * static_cast<float>(i / side)});
        if (i % 2)
            e.addComponent<SphereCollider>();
        else
            e.addComponent<BoxCollider>();
    }
}

// Taps through a camera above one corner onto the same 28 by 28 patch, whatever the field's size.
std::vector<Ray> taps() {
    const glm::vec3 camera(-5.0f, 20.0f, -5.0f);
    std::vector<Ray> rays;
    for (int i = 0; i < 256; ++i) {
        const glm::vec3 target(28.0f * static_cast<float>(i % 16) / 16.0f, 0.0f, 28.0f * static_cast<float>(i / 16) / 16.0f);
        rays.push_back({camera, glm::normalize(target - camera)});
    }
    return rays;
}

void raycastField(benchmark::State& state) {
    auto runtime = emptyRuntime();
    const auto count = static_cast<int>(state.range(0));
    fillField(*runtime, count);
    const Physics& physics = physicsOf(*runtime);
    const std::vector<Ray> rays = taps();
    std::size_t next = 0;
    int hits = 0;
    for (auto _ : state) {
        const auto hit = physics.raycast(rays[next]);
        hits += hit ? 1 : 0;
        benchmark::DoNotOptimize(hit);
        next = (next + 1) % rays.size();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["hit_share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
// 200 colliders is the baseline: ten times as many should cost well under twice as much per cast.
BENCHMARK(raycastField)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tf::bench
