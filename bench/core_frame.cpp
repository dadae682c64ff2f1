// Frame cost per entity: entities whose component has an empty update.
#include "BenchRuntime.h"

#include "platform/core/Entity.h"

#include <benchmark/benchmark.h>

namespace tf::bench {
namespace {

class Idle : public Component {
public:
    void onUpdate() override { benchmark::ClobberMemory(); }
};

void frameWithIdleEntities(benchmark::State& state) {
    auto runtime = emptyRuntime();
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) runtime->scene().createEntity("idle").addComponent<Idle>();
    runtime->runFrame(1.0f / 60.0f); // starts them
    for (auto _ : state) runtime->runFrame(1.0f / 60.0f);
    // Seconds per entity per frame (printed with an SI suffix, such as 20n).
    state.counters["per_entity"] =
        benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// Goal: under 100 ns per entity per frame at 10,000; 1,000 is the baseline for the ratio.
BENCHMARK(frameWithIdleEntities)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tf::bench
