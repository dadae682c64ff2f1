// Tag and name lookups among 10,000 entities.
#include "BenchRuntime.h"

#include "platform/core/Entity.h"

#include <benchmark/benchmark.h>

#include <string>

namespace tf::bench {
namespace {

// Entity i is named "e" plus i and tagged "Tag" plus i % 100, so each of the hundred tags goes to
// count / 100 entities: one at 100, a hundred at 10,000. The needle is made last and is the single
// match for its tag.
std::unique_ptr<Runtime> taggedWorld(int count) {
    auto runtime = emptyRuntime();
    for (int i = 0; i < count; ++i) {
        Entity& e = runtime->scene().createEntity("e" + std::to_string(i));
        e.setTag("Tag" + std::to_string(i % 100));
    }
    runtime->scene().createEntity("needle").setTag("Needle");
    return runtime;
}

void findWithTag(benchmark::State& state) {
    auto runtime = taggedWorld(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(runtime->scene().findWithTag("Needle"));
}
BENCHMARK(findWithTag)->Arg(100)->Arg(10000);

void findAllWithTag(benchmark::State& state) {
    auto runtime = taggedWorld(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(runtime->scene().findAllWithTag("Tag7"));
    // Counted again after the loop, outside the timing: 1 at 100 entities and 100 at 10,000, so
    // the result itself grows with the argument.
    state.counters["found"] = static_cast<double>(runtime->scene().findAllWithTag("Tag7").size());
}
BENCHMARK(findAllWithTag)->Arg(100)->Arg(10000);

void findByName(benchmark::State& state) {
    auto runtime = taggedWorld(static_cast<int>(state.range(0)));
    // Entity 42 exists at both sizes; a count of 42 or less would time a miss instead.
    for (auto _ : state) benchmark::DoNotOptimize(runtime->scene().find("e42"));
}
BENCHMARK(findByName)->Arg(100)->Arg(10000);

} // namespace
} // namespace tf::bench
