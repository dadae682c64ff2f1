// Resuming ready routines among many waiting ones: the cost should follow the ready ones.
#include "BenchRuntime.h"

#include "platform/core/Entity.h"

#include <benchmark/benchmark.h>

namespace tf::bench {
namespace {

class Owner : public Component {
public:
    Routine everyFrame() {
        for (;;) co_await nextFrame();
    }
    Routine sleepForever() { co_await wait(1e12); }
};

void resumeReadyAmongWaiting(benchmark::State& state) {
    auto runtime = emptyRuntime();
    Owner& owner = runtime->scene().createEntity("owner").addComponent<Owner>();
    for (int i = 0; i < 1000; ++i) owner.startRoutine(owner.everyFrame());
    for (int i = 0; i < state.range(0); ++i) owner.startRoutine(owner.sleepForever());
    runtime->runFrame(1.0f / 60.0f);
    for (auto _ : state) runtime->runFrame(1.0f / 60.0f);
    state.counters["waiting"] = static_cast<double>(state.range(0));
}
// 1,000 ready each frame among 1,000 (baseline) and 100,000 waiting.
BENCHMARK(resumeReadyAmongWaiting)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tf::bench
