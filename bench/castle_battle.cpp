// Frame cost of a castle battle in "GameScene", headless: thousands of units of both sides
// fighting in the middle of the field, each finding its nearest enemy every frame. The same
// battle runs with the grid the units use and with a scan of every enemy, for the ratio.
// Goal: 5,000 units under 16 ms a frame on one core, navigation included, and the grid at
// least 20 times faster than the scan at 5,000.
#include "BenchRuntime.h"

#include "castle/Character.h"
#include "castle/CharacterManager.h"
#include "castle/EnemySpawner.h"
#include "castle/HostileIndex.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace tf::bench {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSettleFrames = 90; // every route planned, the lines closed up and fighting
// Lives no blow takes away, so the battle keeps its size while it is measured.
constexpr float kEndlessLives = 1e9f;

// Half the units for each side, the four kinds of each in turn, each side over its own half of
// the field, so that the two meet along the middle.
void deployArmies(Runtime& runtime, int count) {
    const auto* deployment = runtime.scene().findObjectOfType<CharacterManager>();
    const auto* spawner = runtime.scene().findObjectOfType<EnemySpawner>();
    const std::vector<const TemplateRef*> player = {&deployment->troops[0].deployableTroops, &deployment->troops[1].deployableTroops,
                                                    &deployment->troops[2].deployableTroops, &deployment->troops[3].deployableTroops};
    const std::vector<const TemplateRef*> enemy = {&spawner->enemy, &spawner->enemy2, &spawner->enemy3, &spawner->enemy4};
    Random layout(7);
    for (int i = 0; i < count; ++i) {
        const bool mine = i % 2 == 0;
        const TemplateRef& kind = *(mine ? player : enemy)[static_cast<std::size_t>(i / 2 % 4)];
        const glm::vec3 at(layout.range(-44.0f, 44.0f), 0.0f, mine ? layout.range(-30.0f, 0.0f) : layout.range(0.0f, 30.0f));
        Entity* unit = instantiate(runtime, kind, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        unit->getComponent<Character>()->lives = kEndlessLives;
    }
}

void castleBattle(benchmark::State& state) {
    auto runtime = emptyRuntime();
    runtime->shared<HostileIndex>().search = state.range(1) == 0 ? HostileSearch::grid : HostileSearch::scan;
    runtime->scenes().loadNow("GameScene", false);
    const auto count = static_cast<int>(state.range(0));
    deployArmies(*runtime, count);
    for (int i = 0; i < kSettleFrames; ++i) runtime->runFrame(kFrame);
    for (auto _ : state) runtime->runFrame(kFrame);
    state.SetLabel(state.range(1) == 0 ? "grid" : "scan");
    state.counters["units"] = static_cast<double>(runtime->scene().findObjectsOfType<Character>().size());
}
// The search alone, on the same battle as it stands after settling: every unit asks for its
// nearest enemy once, as it does each frame, with nothing else run.
void castleTargetSearch(benchmark::State& state) {
    auto runtime = emptyRuntime();
    const HostileSearch search = state.range(1) == 0 ? HostileSearch::grid : HostileSearch::scan;
    runtime->scenes().loadNow("GameScene", false);
    deployArmies(*runtime, static_cast<int>(state.range(0)));
    for (int i = 0; i < kSettleFrames; ++i) runtime->runFrame(kFrame);
    const std::vector<Character*> units = runtime->scene().findObjectsOfType<Character>();
    std::vector<EntityHandle> seen;
    for (auto _ : state) {
        // A new frame's positions: the grid is made again, as at every frame's first search.
        runtime->shared<HostileIndex>().byTag.clear();
        for (const Character* unit : units) {
            seen.clear();
            Entity* target = search == HostileSearch::grid
                                 ? gridNearestTagged(*runtime, unit->attackTag, unit->transform().position(), &seen)
                                 : scanNearestTagged(*runtime, unit->attackTag, unit->transform().position(), &seen);
            benchmark::DoNotOptimize(target);
        }
    }
    state.SetLabel(state.range(1) == 0 ? "grid" : "scan");
}

BENCHMARK(castleTargetSearch)
    ->ArgsProduct({{250, 1000, 5000}, {0, 1}})
    ->ArgNames({"units", "scan"})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

BENCHMARK(castleBattle)
    ->ArgsProduct({{250, 1000, 5000}, {0, 1}})
    ->ArgNames({"units", "scan"})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

} // namespace
} // namespace tf::bench
