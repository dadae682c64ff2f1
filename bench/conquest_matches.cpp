// Whole matches of the first conquest level played by the player-side bot, headless, one
// after another on one core. Reports matches per minute of wall time and how they ended.
#include "BenchRuntime.h"

#include "opponents/gameManager.h"
#include "opponents/Autoplayer.h"
#include "platform/input/Input.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace tf::bench {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kLongestMatch = 30.0 * 60.0; // level seconds before a match counts as stalled

void WholeMatches(benchmark::State& state) {
    std::unique_ptr<Runtime> runtime = emptyRuntime();
    runtime->service<Input>().addSource(std::make_unique<Autoplayer>(*runtime));
    long long matches = 0, wins = 0, stalled = 0;
    double levelSeconds = 0.0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        runtime->scenes().loadNow("conquest-One-01", false);
        const gameManager::Statics& match = runtime->shared<gameManager>();
        while (!match.GameIsFinished && runtime->time().levelTime() < kLongestMatch) runtime->runFrame(kFrame);
        ++matches;
        wins += match.GameIsFinished && match.winOrLose == "WIN";
        stalled += !match.GameIsFinished;
        levelSeconds += runtime->time().levelTime();
    }
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    state.counters["matches_per_minute"] = static_cast<double>(matches) * 60.0 / wall.count();
    state.counters["won"] = static_cast<double>(wins) / static_cast<double>(matches);
    state.counters["stalled"] = static_cast<double>(stalled);
    state.counters["level_seconds_per_match"] = levelSeconds / static_cast<double>(matches);
}
BENCHMARK(WholeMatches)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
} // namespace tf::bench
