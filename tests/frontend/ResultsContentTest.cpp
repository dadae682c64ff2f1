// Tests of the shipped results panel and HUD in a shipped level.
#include "frontend/winPlane.h"
#include "frontend/hudManagaer.h"
#include "platform/core/Entity.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/render/TextMesh.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

// A shipped level as it loads, with its panel and HUD; the second one, so no how-to-play overlay
// holds the game.
class ShippedLevel {
public:
    ShippedLevel() {
        t->scenes().loadNow("conquest-One-02", false);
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
    ShippedLevel level;
    level.input({{"key", "w"}});
    level.t.frames(75);
    EXPECT_EQ(level.text("Title"), "You Have Been Defeated !!");
    // The match ended with the W key; the results and the HUD clock both show that moment.
    EXPECT_EQ(level.text("BattleTime"), "00 : 01");
    EXPECT_EQ(level.text("ClockText"), "00 : 01");
    EXPECT_FALSE(level.t.entity("__nextLevel").activeSelf());
    EXPECT_EQ(level.text("Rank"), "Soldier [lvl 0]");
    level.input({{"tap", {{"name", "__reloadLevel"}}}});
    EXPECT_TRUE(level.t.entity("ResultsPanel").getComponent<winPlane>()->loadTapFlag);
}

TEST(ResultsContent, TheShippedHudShowsTheClockAndPausesFromItsButton) {
    ShippedLevel level;
    level.t.frames(60);
    EXPECT_EQ(level.text("ClockText"), "00 : 02");
    level.input({{"tap", {{"name", "pauseBtn"}}}});
    // Pausing slows time to a thousandth rather than to zero. Scripted input goes by frame count,
    // so the resume tap still arrives.
    EXPECT_FLOAT_EQ(level.t->time().timeScale(), 0.001f);
    level.t.frames(2);
    level.input({{"tap", {{"name", "_resume"}}}});
    EXPECT_FLOAT_EQ(level.t->time().timeScale(), 1.0f);
}

} // namespace
} // namespace tf::test
