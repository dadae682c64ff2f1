// A small conquest board built in code, and the battle that runs it.
#pragma once

#include "battlefield/Sides.h"
#include "platform/scene/Json.h"
#include "platform/scene/Template.h"
#include "support/TestRuntime.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace tf {
class baseManager;
class troopMover;
} // namespace tf

namespace tf::test {

// The battlefield fixtures folder, used as the assets folder of these tests.
inline const std::string kBattlefieldAssets = std::string(TWOFRONTS_FIXTURES_DIR) + "/battlefield";

// Bases sit at this height so that ground convoys (0.21) and aerial ones (0.25) arrive.
inline constexpr float kBaseHeight = 0.23f;

struct BasePlan {
    int node = 0;
    std::string side = "captured";
    std::string type = "ground";
    glm::vec2 at{0.0f}; // x and z on the board
    int garrison = 10;
    int capacity = 100;
    std::vector<int> reach{};
    std::vector<std::string> routes{}; // route entity names
    int fortification = 1;
    float production = 0.0f; // no growth unless a test asks for it
    Json more = Json::object(); // further baseManager fields
};

struct RoutePlan {
    int from = 0;
    int to = 0;
    std::vector<glm::vec2> points{}; // x and z; points lie at the ground convoys' height
    std::string name{};              // "Route<from>to<to>" when empty
};

// A small conquest board: a camera looking straight down, a deactivator, the tap handler with
// its ring, the graph holder, and the bases and routes asked for. Bases are named "Base<node>"
// in the file and routes "Route<from>to<to>" (the bases rename themselves when made).
class Board {
public:
    Board& base(BasePlan plan);
    Board& route(RoutePlan plan);
    Board& extra(Json entity);
    Json scene() const;

    static std::string routeName(int from, int to);

private:
    std::vector<Json> entities_;
};

// A headless runtime over the battlefield fixtures with helpers for boards, taps and convoys.
class Battle {
public:
    explicit Battle(std::uint64_t seed = 0) : t(kBattlefieldAssets, seed) {}

    void load(const Board& board) { t.loadInline(board.scene()); }
    Runtime& rt() { return t.rt(); }
    void frames(int count) { t.frames(count, frameTime); }
    void seconds(double s) { frames(static_cast<int>(s / frameTime + 0.5)); }

    baseManager& base(int node);
    Entity& baseEntity(int node);
    glm::vec3 positionOf(int node);
    std::vector<troopMover*> convoys();

    // Feeds one scripted input event in the next frame and runs that frame.
    void input(Json event);
    void tapBase(int node);
    void tapEntity(const std::string& name);
    glm::vec2 screenPointOf(int node);

    // A convoy from the fixture template at `at`, its creation contract filled in.
    troopMover& sendConvoy(glm::vec3 at, int targetNode, troopSide side, troopType type, int power);

    bool logged(const std::string& line);
    // True when a whole log line matches the regular expression.
    bool loggedMatching(const std::string& pattern);
    TemplateRef fixtureTemplate(const std::string& path);

    TestRuntime t;
    float frameTime = TestRuntime::kFrame;
};

} // namespace tf::test
