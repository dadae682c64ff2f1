// A generated conquest level of 40 bases simulated headless with 300 convoys kept in flight,
// against the same level with no convoys as the baseline. Goal: at least 1,000 simulated
// seconds per wall second on one core with the convoys.
#include "app/Boot.h"
#include "battlefield/baseManager.h"
#include "battlefield/troopMover.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/scene/Json.h"
#include "platform/scene/Template.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

namespace tf::bench {
namespace {

// The battlefield tests' own small templates and looks, so the level needs no authored content.
const std::filesystem::path kAssets =
    std::filesystem::path(__FILE__).parent_path().parent_path() / "tests/fixtures/battlefield";

constexpr int kColumns = 8;
constexpr int kRows = 5;
constexpr int kBases = kColumns * kRows;
constexpr float kSpacing = 4.0f;
constexpr float kFrame = 1.0f / 60.0f;

int nodeAt(int column, int row) { return row * kColumns + column + 1; }

glm::vec2 spotOf(int column, int row) {
    const glm::vec2 centre{(kColumns - 1) / 2.0f, (kRows - 1) / 2.0f};
    return (glm::vec2(static_cast<float>(column), static_cast<float>(row)) - centre) * kSpacing;
}

Json at(glm::vec2 p, float height) { return Json::array({p.x, height, p.y}); }

Json looks(const std::string& side) {
    Json list = Json::array();
    for (const char* slot : {"ground-1", "aerial-1", "ground-2", "aerial-2", "ground-3", "aerial-3"})
        list.push_back("materials/" + side + "-" + slot + ".json");
    return list;
}

Json routeJson(const std::string& name, int from, int to, const std::vector<glm::vec2>& points) {
    Json children = Json::array();
    for (const glm::vec2& p : points) {
        std::string point = "P";
        point += std::to_string(children.size());
        children.push_back({{"name", point}, {"transform", {{"position", at(p, 0.21f)}}}});
    }
    return {{"name", name},
            {"components", Json::array({{{"type", "pathManager"}, {"fromNodeID", from}, {"toNodeID", to}}})},
            {"children", children}};
}

Json baseJson(int node, glm::vec2 spot, const Json& reach, const Json& routes) {
    const char* sides[] = {"captured", "enemy", "outlander", "neutral"};
    const std::string name = "Base" + std::to_string(node);
    const Json manager = {{"type", "baseManager"},
                          {"baseAlliance", sides[node % 4]},
                          {"baseAppliance", node % 5 == 0 ? "aerial" : "ground"},
                          {"nodeID", node},
                          {"nodesInReach", reach},
                          {"pathsToNodesInReach", routes},
                          {"baseCapacity", 1000},
                          {"baseStartingPopulation", 500},
                          {"baseFortification", 1 + node % 3},
                          {"populationCounter", name + "/Counter"},
                          {"troops", "templates/convoy.json"},
                          {"neutralBaseMeterial", looks("neutral")},
                          {"capturedBaseMeterial", looks("captured")},
                          {"enemyBaseMeterial", looks("enemy")},
                          {"outlanderBaseMeterial", looks("outlander")}};
    const Json counter = {{"name", "Counter"}, {"components", Json::array({{{"type", "TextMesh"}}})}};
    return {{"name", name},
            {"tag", "Base"},
            {"transform", {{"position", at(spot, 0.23f)}}},
            {"components", Json::array({{{"type", "MeshRenderer"}, {"mesh", "disc"}},
                                        {{"type", "PlaneCollider"}, {"size", {1, 1}}},
                                        manager})},
            {"children", Json::array({counter})}};
}

// A grid of bases, each reaching its four neighbours along routes with a bend.
std::string writeLevel() {
    Json entities = Json::parse(R"([
        {"name": "Deactivator", "tag": "Deactivator", "transform": {"position": [30, 0, 0]},
         "components": [{"type": "BoxCollider"}]},
        {"name": "Ring"},
        {"name": "Taps", "tag": "GlobalTouchManager",
         "components": [{"type": "globalTouchManager", "selectionCircle": "Ring"}]},
        {"name": "Graph", "components": [{"type": "sceneGraph"}]}])");
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            const int node = nodeAt(column, row);
            Json reach = Json::array();
            Json routes = Json::array();
            for (const auto& step : steps) {
                const int c = column + step[0];
                const int r = row + step[1];
                if (c < 0 || c >= kColumns || r < 0 || r >= kRows) continue;
                const int other = nodeAt(c, r);
                const std::string name = "Route" + std::to_string(node) + "to" + std::to_string(other);
                reach.push_back(other);
                routes.push_back(name);
                const glm::vec2 from = spotOf(column, row);
                const glm::vec2 to = spotOf(c, r);
                const glm::vec2 bend = 0.5f * glm::vec2(static_cast<float>(step[1]), static_cast<float>(step[0]));
                const std::vector<glm::vec2> points{glm::mix(from, to, 0.33f) + bend,
                                                    glm::mix(from, to, 0.66f) + bend, to};
                entities.push_back(routeJson(name, node, other, points));
            }
            entities.push_back(baseJson(node, spotOf(column, row), reach, routes));
        }
    const auto path = std::filesystem::temp_directory_path() / "twofronts-bench-battlefield.json";
    std::ofstream(path) << Json{{"entities", entities}}.dump();
    return path.string();
}

troopSide senderOf(baseSide side) {
    switch (side) {
    case baseSide::enemy: return troopSide::enemy;
    case baseSide::outlander: return troopSide::outlander;
    default: return troopSide::player;
    }
}

// Keeps a number of convoys on their way, sending a new one from a random base whenever one
// arrives, as the player and the commanders would.
class Dispatcher {
public:
    Dispatcher(Runtime& runtime, int count) : runtime_(runtime), count_(count), random_(1) {
        convoy_ = {"templates/convoy.json", runtime.service<Assets>().load<Template>("templates/convoy.json")};
        bases_ = runtime.scene().findObjectsOfType<baseManager>();
    }

    void topUp() {
        // A convoy that arrives is destroyed at the end of its frame, so between frames the
        // handles of those gone read as empty.
        std::erase_if(inFlight_, [](const EntityHandle& h) { return !h; });
        while (static_cast<int>(inFlight_.size()) < count_) send();
    }

private:
    template <class T>
    const T& pick(const std::vector<T>& list) {
        return list[static_cast<std::size_t>(random_.range(0, static_cast<int>(list.size())))];
    }

    void send() {
        baseManager& from = *pick(bases_);
        const bool aerial = from.baseAppliance == baseType::aerial;
        // Air bases reach every base; ground bases their neighbours.
        const int targetNode = aerial ? random_.range(1, kBases + 1) : pick(from.nodesInReach);
        baseManager& to = *bases_[static_cast<std::size_t>(targetNode - 1)];
        if (&to == &from) return;
        Entity* made = instantiate(runtime_, convoy_, from.transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        troopMover& mover = *made->getComponent<troopMover>();
        mover.destination = &to.entity();
        mover.startPoint = &from.entity();
        mover.troopAlliance = senderOf(from.baseAlliance);
        mover.troopPower = random_.range(1, 21);
        mover.troopAppliance = aerial ? troopType::aerial : troopType::ground;
        mover.speed = aerial ? 2.0f : 1.0f;
        if (!aerial) mover.pathToFollow = from.getPath(to.entity(), from.entity());
        inFlight_.emplace_back(made);
    }

    Runtime& runtime_;
    int count_;
    Random random_;
    TemplateRef convoy_;
    std::vector<baseManager*> bases_; // in node order, as the level lists them
    std::vector<EntityHandle> inFlight_;
};

void simulateLevel(benchmark::State& state) {
    BootOptions options;
    options.quiet = true;
    options.runtime.assetsDir = kAssets.string();
    auto runtime = bootRuntime(options);
    const std::string level = writeLevel();
    runtime->scenes().loadNow(level, true);
    Dispatcher dispatcher(*runtime, static_cast<int>(state.range(0)));
    runtime->runFrame(kFrame);
    for (auto _ : state) {
        // One simulated second per iteration.
        for (int frame = 0; frame < 60; ++frame) {
            dispatcher.topUp();
            runtime->runFrame(kFrame);
        }
    }
    state.counters["sim_s_per_wall_s"] = benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate);
    std::filesystem::remove(level);
}
// Baseline: the same 40 bases with no convoys. Then 100 and 300 convoys in flight: the cost per
// convoy at both tells work per convoy from cache pressure.
BENCHMARK(simulateLevel)->Arg(0)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tf::bench
