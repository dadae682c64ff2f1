// Loading a scene file of 5,000 entities (500 as the baseline).
#include "BenchRuntime.h"

#include "platform/scene/Json.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

namespace tf::bench {
namespace {

std::string writeScene(int count) {
    Json scene = {{"entities", Json::array()}};
    for (int i = 0; i < count; ++i)
        scene["entities"].push_back({{"name", "e" + std::to_string(i)},
                                     {"tag", "T" + std::to_string(i % 10)},
                                     {"transform", {{"position", {i % 100, 0, i / 100}}, {"rotation", {0, i % 360, 0}}}},
                                     {"components", Json::array({{{"type", "Camera"}, {"fieldOfView", 40 + i % 20}}})},
                                     {"children", Json::array({{{"name", "child"}}})}});
    const auto path = std::filesystem::temp_directory_path() / ("twofronts-bench-" + std::to_string(count) + ".json");
    std::ofstream(path) << scene.dump();
    return path.string();
}

void loadScene(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0)); // each entity has a child: twice as many
    const std::string path = writeScene(count);
    auto runtime = emptyRuntime();
    for (auto _ : state) runtime->scenes().loadNow(path, true);
    state.counters["entities"] = static_cast<double>(runtime->scene().entityCount());
    std::filesystem::remove(path);
}
BENCHMARK(loadScene)->Arg(250)->Arg(2500)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tf::bench
