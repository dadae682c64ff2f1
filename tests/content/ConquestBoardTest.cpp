// Every shipped conquest board, checked as it loads and run headless.
#include "content/BoardChecks.h"

#include "battlefield/baseManager.h"
#include "opponents/gameManager.h"
#include "frontend/ConquestLevelButton.h"
#include "battlefield/StoreKeys.h"
#include "frontend/levelGoldTime.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/render/TextMesh.h"
#include "platform/store/SettingsStore.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace tf::test {
namespace {

// Returns the texts rather than a count, so that comparing with an empty list prints the messages
// themselves when a test fails.
std::vector<std::string> errorLines(Runtime& runtime) {
    std::vector<std::string> out;
    for (const Log::Line& line : runtime.log().lines())
        if (line.level == Log::Level::Error) out.push_back(line.text);
    return out;
}

using Check = std::vector<std::string> (*)(Runtime&);

// Every shipped conquest level, checked as it loads.
class ShippedBoard : public ::testing::TestWithParam<std::string> {
protected:
    // GoogleTest builds a new fixture for each test, so a board is loaded into its own runtime and
    // nothing carries over from one check to the next.
    void SetUp() override { t.rt().scenes().loadNow(GetParam(), false); }
    TestRuntime t;
};

TEST_P(ShippedBoard, RoutesHavePointsAndJoinExistingBases) { EXPECT_EQ(routeProblems(t.rt()), std::vector<std::string>{}); }

TEST_P(ShippedBoard, ReachAndRouteListsNameRealBases) { EXPECT_EQ(reachProblems(t.rt()), std::vector<std::string>{}); }

TEST_P(ShippedBoard, GroundBasesHaveARouteToEachNeighbour) {
    EXPECT_EQ(groundRouteProblems(t.rt()), std::vector<std::string>{});
}

TEST_P(ShippedBoard, ConvoysCanArriveEverywhere) { EXPECT_EQ(arrivalProblems(t.rt()), std::vector<std::string>{}); }

TEST_P(ShippedBoard, BasesCarryEveryLook) { EXPECT_EQ(lookProblems(t.rt()), std::vector<std::string>{}); }

TEST_P(ShippedBoard, RunsTenSecondsWithoutErrors) {
    // Counted before the run, to compare with the count after 600 frames, ten seconds at 60 a
    // second. The assertion on zero keeps a scene without bases from passing as 0 == 0.
    const std::size_t bases = t->scene().findAllWithTag("Base").size();
    ASSERT_GT(bases, 0u);
    t.frames(600);
    EXPECT_EQ(errorLines(t.rt()), std::vector<std::string>{});
    EXPECT_EQ(t->scene().findAllWithTag("Base").size(), bases);
}

TEST_P(ShippedBoard, CarriesTheMatchKit) {
    const auto referees = t->scene().findObjectsOfType<gameManager>();
    ASSERT_EQ(referees.size(), 1u);
    const Entity* clock = referees.front()->GUIClockText.get();
    // An assertion rather than an expectation: it leaves the test before the next line would go
    // through a null clock.
    ASSERT_NE(clock, nullptr);
    EXPECT_NE(clock->getComponent<TextMesh>(), nullptr);

    const auto gold = t->scene().findObjectsOfType<levelGoldTime>();
    ASSERT_EQ(gold.size(), 1u);
    EXPECT_GT(gold.front()->goldTime, 0);
    // No frame has run in this test, so the gold time has to be in the store by the end of the
    // load.
    EXPECT_EQ(read(t->service<SettingsStore>(), keys::tmpLevelGoldTime), gold.front()->goldTime);
}

// The scene list is made while tests are being registered, before any test body runs. Scene names
// hold "-", which a test name may not, hence sceneTestName.
INSTANTIATE_TEST_SUITE_P(Levels, ShippedBoard, ::testing::ValuesIn(conquestScenes()), sceneTestName);

std::vector<std::string> campaignLevels() {
    std::vector<std::string> names;
    for (const char* campaign : {"One", "Two"})
        for (int level = 1; level <= 10; ++level)
            names.push_back(std::string("conquest-") + campaign + (level < 10 ? "-0" : "-") + std::to_string(level));
    names.push_back("endless-01");
    // The lists are compared element by element, so order counts: conquestScenes() has to come
    // back sorted too. The zero in "-09" against "-10" makes text order agree with level order.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ShippedBoards, AreTheTwoCampaignsAndTheEndlessLevel) { EXPECT_EQ(conquestScenes(), campaignLevels()); }

// The outlanders join the campaign in its middle; the first battles teach the enemy alone.
TEST(ShippedBoards, TheFirstFourBattlesHaveNoOutlanders) {
    // The scene name alone decides which battles are covered, and each gets its own runtime. A
    // failure names the scene and the node.
    for (const char* scene : {"conquest-One-01", "conquest-One-02", "conquest-One-03", "conquest-One-04"}) {
        TestRuntime t;
        t->scenes().loadNow(scene, false);
        for (const baseManager* base : t->scene().findObjectsOfType<baseManager>())
            EXPECT_NE(base->baseAlliance, baseSide::outlander) << scene << " node " << base->nodeID;
    }
}

TEST(ShippedBoards, EachHasAButtonOnTheLevelSelection) {
    TestRuntime t;
    t->scenes().loadNow("conquest-levels", false);
    std::vector<std::string> named;
    for (const ConquestLevelButton* button : t->scene().findObjectsOfType<ConquestLevelButton>())
        named.push_back(button->levelScene);
    // Buttons come in scene order, so they are sorted before comparing. A missing button, a
    // doubled one or a misspelt scene name makes the lists differ.
    std::sort(named.begin(), named.end());
    EXPECT_EQ(named, campaignLevels());
}

// A two-base board that passes every check, for the broken variants below.
Json soundBoard() {
    // Base n reaches the other node and lists "Route_n", the route that leaves from it. Both sides
    // of that pairing must agree, or reachProblems and groundRouteProblems would complain about
    // the sound board.
    const auto base = [](int node, float x, int other) {
        return Json{{"template", "templates/Base.json"},
                    {"name", "Base_" + std::to_string(node)},
                    {"transform", {{"position", {x, 0.23, 0.0}}}},
                    {"components",
                     {{{"type", "baseManager"},
                       {"baseAlliance", "captured"},
                       {"nodeID", node},
                       {"nodesInReach", {other}},
                       {"pathsToNodesInReach", {"Route_" + std::to_string(node)}}}}}};
    };
    // A route is named after the node it leaves. Its last point takes the x of the base it leads
    // to, 4.0 for base 2 and 0.0 for base 1, because arrivalProblems wants the route to end on
    // that base's marker.
    const auto route = [](int from, int to, float endX) {
        return Json{{"name", "Route_" + std::to_string(from)},
                    {"components", {{{"type", "pathManager"}, {"fromNodeID", from}, {"toNodeID", to}}}},
                    {"children",
                     {{{"name", "Point_0"}, {"transform", {{"position", {2.0, 0.21, 0.5}}}}},
                      {{"name", "Point_1"}, {"transform", {{"position", {endX, 0.21, 0.0}}}}}}}};
    };
    return Json{{"entities", {base(1, 0.0f, 2), base(2, 4.0f, 1), route(1, 2, 4.0f), route(2, 1, 0.0f)}}};
}

// Gives a reference into the board, so callers edit the board itself and not a copy. An unknown
// name throws: a variant that broke nothing would otherwise fail later with a less clear message.
Json& entityNamed(Json& board, const std::string& name) {
    for (Json& e : board["entities"])
        if (e["name"] == name) return e;
    throw std::runtime_error("no " + name + " in the board");
}

// One way to spoil the sound board: breakIt edits the JSON before it is loaded, check is the one
// check run on it, and expected is a part of the message, not the whole line. The text in what
// also becomes the test name, so it holds letters and digits alone.
struct BrokenBoard {
    const char* what;
    std::function<void(Json&)> breakIt;
    Check check;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in reports instead of the
// raw bytes of the struct.
void PrintTo(const BrokenBoard& board, std::ostream* out) { *out << board.what; }

class BrokenBoards : public ::testing::TestWithParam<BrokenBoard> {};

// The ground under the broken variants: a problem already present here would be counted there as
// well and spoil their count of one.
TEST(BoardChecks, PassASoundBoard) {
    TestRuntime t;
    t.loadInline(soundBoard());
    for (Check check : {routeProblems, reachProblems, groundRouteProblems, arrivalProblems, lookProblems})
        EXPECT_EQ(check(t.rt()), std::vector<std::string>{});
}

TEST_P(BrokenBoards, AreCaught) {
    TestRuntime t;
    Json board = soundBoard();
    GetParam().breakIt(board);
    t.loadInline(board);
    const auto problems = GetParam().check(t.rt());
    // Exactly one problem means the check saw the breakage and did not blame sound parts of the
    // board. What the other four checks make of the same board is not asked.
    ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
    EXPECT_NE(problems.front().find(GetParam().expected), std::string::npos) << problems.front();
}

// Relies on baseManager being the first component in soundBoard(); a component put before it would
// send the edits below to the wrong place.
Json& baseManagerOf(Json& board, const std::string& base) { return entityNamed(board, base)["components"][0]; }

// Each edit leaves the rest valid, to keep the count at one: the reach {2, 9} still holds the good
// base 2, so 9 alone is reported. In a route, child 0 is the first point and child 1 the end;
// moving the end of Route_1 from x 4.0 to 2.5 leaves it 1.5 short of base 2.
INSTANTIATE_TEST_SUITE_P(
    Content, BrokenBoards,
    ::testing::Values(
        BrokenBoard{"RouteWithoutPoints", [](Json& b) { entityNamed(b, "Route_1").erase("children"); }, routeProblems,
                    "has no points"},
        BrokenBoard{"RouteToAMissingBase",
                    [](Json& b) { entityNamed(b, "Route_2")["components"][0]["toNodeID"] = 7; }, routeProblems,
                    "names no base 7"},
        BrokenBoard{"ReachOfAMissingBase", [](Json& b) { baseManagerOf(b, "Base_1")["nodesInReach"] = {2, 9}; },
                    reachProblems, "reaches base 9"},
        BrokenBoard{"RouteListedByTheWrongBase",
                    [](Json& b) { baseManagerOf(b, "Base_1")["pathsToNodesInReach"] = {"Route_2"}; }, reachProblems,
                    "leaves from base 2"},
        BrokenBoard{"GroundBaseWithoutARoute", [](Json& b) { baseManagerOf(b, "Base_2")["pathsToNodesInReach"] = Json::array(); },
                    groundRouteProblems, "has no route to base 1"},
        BrokenBoard{"RoutePointOnTheGround",
                    [](Json& b) { entityNamed(b, "Route_1")["children"][0]["transform"]["position"][1] = 0.0; },
                    arrivalProblems, "cannot be reached at the ground travel height"},
        BrokenBoard{"BaseTooHighForGroundConvoys",
                    [](Json& b) { entityNamed(b, "Base_2")["transform"]["position"][1] = 0.33; }, arrivalProblems,
                    "cannot be reached by ground convoys"},
        BrokenBoard{"RouteEndingOffItsBase",
                    [](Json& b) { entityNamed(b, "Route_1")["children"][1]["transform"]["position"][0] = 2.5; },
                    arrivalProblems, "off the marker of base 2"},
        BrokenBoard{"MissingLooks", [](Json& b) { baseManagerOf(b, "Base_1")["enemyBaseMeterial"] = Json::array(); },
                    lookProblems, "0 of six Enemy looks"}),
    [](const auto& param) { return std::string(param.param.what); });

} // namespace
} // namespace tf::test
