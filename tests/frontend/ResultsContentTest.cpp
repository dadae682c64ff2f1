#include "battlefield/winPlane.h"
#include "frontend/hudManagaer.h"
#include "platform/core/Entity.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/render/TextMesh.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <fstream>

namespace tf::test {
namespace {

// The shipped first level with the shipped panel and HUD templates added, as a level gets them:
// the HUD's clock replaces any clock of the level's own, so the referee is added anew.
class FirstLevel {
public:
    FirstLevel() {
        Json scene = Json::parse(std::ifstream(std::string(TWOFRONTS_ASSETS_DIR) + "/scenes/conquest-One-01.json"));
        Json& entities = scene["entities"];
        for (const char* replaced : {"Referee", "BattleClock"})
            for (auto it = entities.begin(); it != entities.end();)
                it = (*it)["name"] == replaced ? entities.erase(it) : it + 1;
        scene["entities"].push_back(Json::parse(R"({"name": "Referee", "components": [
            {"type": "gameManager", "GUIClockText": "ConquestHud/ClockText"}]})"));
        scene["entities"].push_back(Json::parse(R"({"template": "templates/ResultsPanel.json", "name": "ResultsPanel"})"));
        scene["entities"].push_back(Json::parse(R"({"template": "templates/ConquestHud.json", "name": "ConquestHud"})"));
        t.loadInline(scene, "conquest-One-01");
        t.frames(2);
    }
    void input(Json event) {
        event["frame"] = t->time().frameCount() + 1;
        t->service<Input>().addSource(InputScript::parse(Json::array({event}), "test input", t.rt()));
        t.frames(1);
    }
    std::string text(const std::string& name) { return t.entity(name).getComponent<TextMesh>()->text; }

    TestRuntime t;
};

TEST(ResultsContent, TheShippedPanelFillsInItsCardAndItsButtonsCanBeTapped) {
    FirstLevel level;
    level.input({{"key", "w"}});
    level.t.frames(75);
    EXPECT_EQ(level.text("Title"), "You Have Been Defeated !!");
    EXPECT_EQ(level.text("BattleTime"), "00 : 02");
    EXPECT_FALSE(level.t.entity("__nextLevel").activeSelf());
    EXPECT_EQ(level.text("Rank"), "Soldier [lvl 0]");
    level.input({{"tap", {{"name", "__reloadLevel"}}}});
    EXPECT_TRUE(level.t.entity("ResultsPanel").getComponent<winPlane>()->loadTapFlag);
}

TEST(ResultsContent, TheShippedHudShowsTheClockAndPausesFromItsButton) {
    FirstLevel level;
    level.t.frames(60);
    EXPECT_EQ(level.text("ClockText"), "00 : 02");
    level.input({{"tap", {{"name", "pauseBtn"}}}});
    EXPECT_FLOAT_EQ(level.t->time().timeScale(), 0.001f);
    level.t.frames(2);
    level.input({{"tap", {{"name", "_resume"}}}});
    EXPECT_FLOAT_EQ(level.t->time().timeScale(), 1.0f);
}

} // namespace
} // namespace tf::test
