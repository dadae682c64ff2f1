// Loading a scene file of 5,000 entities (500 as the baseline), and making copies of shipped
// templates as play does.
#include "BenchRuntime.h"

#include "platform/core/Entity.h"
#include "platform/scene/Json.h"
#include "platform/scene/Template.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace tf::bench {
namespace {

// The count is part of the file name, so the two sizes write separate files. The caller removes
// the file.
std::string writeScene(int count) {
    Json scene = {{"entities", Json::array()}};
    // Entities stand in rows of 100, and the values vary with i: entity 250 sits at (50, 0, 2)
    // with tag T0, a turn of 250 degrees and a field of view of 50.
    for (int i = 0; i < count; ++i)
        scene["entities"].push_back({{"name", "e" + std::to_string(i)},
                                     {"tag", "T" + std::to_string(i % 10)},
                                     {"transform", {{"position", {i % 100, 0, i / 100}}, {"rotation", {0, i % 360, 0}}}},
                                     {"components", Json::array({{{"type", "Camera"}, {"fieldOfView", 40 + i % 20}}})},
                                     {"children", Json::array({{{"name", "child"}}})}});
    const auto path = std::filesystem::temp_directory_path() / ("twofronts-bench-" + std::to_string(count) + ".json");
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(path) << scene.dump();
    return path.string();
}

void loadScene(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0)); // each entity has a child: twice as many
    const std::string path = writeScene(count);
    auto runtime = emptyRuntime();
    for (auto _ : state) runtime->scenes().loadNow(path, true);
    state.counters["entities"] = static_cast<double>(runtime->scene().entityCount());
    // Removed only after the loop, because each iteration loads from this path.
    std::filesystem::remove(path);
}
BENCHMARK(loadScene)->Arg(250)->Arg(2500)->Unit(benchmark::kMillisecond);

// One instantiate per iteration; every 256 copies are destroyed off the clock, so the scene
// stays small.
void instantiateTemplate(benchmark::State& state, const char* path) {
    auto runtime = emptyRuntime();
    // Loaded once before the loop, so an iteration pays for making the copy and not for loading
    // the template.
    const TemplateRef ref{path, runtime->service<Assets>().load<Template>(path)};
    std::vector<Entity*> made;
    // Room for a full batch, which made.clear() keeps, so push_back never reallocates on the
    // clock.
    made.reserve(256);
    const auto clear = [&] {
        for (Entity* e : made) e->destroy();
        // No frame runs in this benchmark, so the pending destroys are carried out by hand. The
        // pointers in made are dead after this and are dropped at once.
        runtime->scene().processDestroys();
        made.clear();
    };
    for (auto _ : state) {
        made.push_back(instantiate(*runtime, ref, glm::vec3(1, 0, 2), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)));
        if (made.size() < 256) continue;
        state.PauseTiming();
        clear();
        state.ResumeTiming();
    }
    // Takes the last, partial batch: after 1,000 iterations three batches of 256 are gone and 232
    // copies remain.
    clear();
}
BENCHMARK_CAPTURE(instantiateTemplate, troop, "templates/Troop.json")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(instantiateTemplate, resultsPanel, "templates/ResultsPanel.json")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tf::bench
