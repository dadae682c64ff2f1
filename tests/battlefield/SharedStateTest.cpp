// Tests of the conquest shared state: starting values, reset and the dump.
#include "Board.h"

#include "app/StateDump.h"
#include "battlefield/InputManager.h"
#include "battlefield/baseManager.h"
#include "opponents/gameManager.h"
#include "battlefield/globalTouchManager.h"
#include "frontend/winPlane.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

TEST(BattlefieldSharedState, StartsAtTheStartingValuesAndResetsToThem) {
    Battle b;
    gameManager::Statics& match = b.rt().shared<gameManager>();
    EXPECT_FALSE(match.GameIsFinished);
    EXPECT_EQ(match.winOrLose, "LOSE");
    EXPECT_EQ(match.gameFinishTime, 0.0f);
    EXPECT_FALSE(b.rt().shared<winPlane>().isActiveToSlideIn);
    EXPECT_FALSE(b.rt().shared<globalTouchManager>().objectTapped);

    b.load(Board().base({.node = 1}));
    // Flags, text, numbers and the list of bases are all moved off their starting values first, so
    // a field that reset forgot would show up in the dump.
    match.GameIsFinished = true;
    match.winOrLose = "WIN";
    match.gameFinishTime = 42.5f;
    match.enemyLost = match.outlanderLost = true;
    match.unitDestroyed = match.unitLost = match.baseCaptured = match.baseLost = match.successfullRetreat = 3;
    match.totalPlayerBase.emplace_back(&b.baseEntity(1));
    match.reset();
    // Comparing whole dumps covers each dumped field without naming it here. The two checks by
    // value at the end rule out that both dumps merely lack the entry.
    const Json starting = stateDump(b.rt())["shared"]["gameManager"];
    Battle fresh;
    EXPECT_EQ(starting, stateDump(fresh.rt())["shared"]["gameManager"]);
    EXPECT_EQ(starting["winOrLose"], "LOSE");
    EXPECT_EQ(starting["totalPlayerBase"], Json::array());
}

TEST(BattlefieldSharedState, LivesPerRuntimeAndOutlastsSceneLoads) {
    Battle one;
    Battle two;
    one.load(Board().base({.node = 1}));
    one.rt().shared<gameManager>().baseCaptured = 2;
    // This load replaces the scene, yet the count set before it has to survive.
    one.load(Board().base({.node = 5}));
    EXPECT_EQ(one.rt().shared<gameManager>().baseCaptured, 2);
    EXPECT_EQ(two.rt().shared<gameManager>().baseCaptured, 0);

    // The dump lists every shared struct under its class name.
    const Json shared = stateDump(one.rt())["shared"];
    for (const char* name : {"sceneGraph", "globalTouchManager", "InputManager", "gameManager", "winPlane"})
        EXPECT_TRUE(shared.contains(name)) << name;
    EXPECT_EQ(shared["gameManager"]["baseCaptured"], 2);
    // A handle is dumped as its entity's id. After the second load it has to point at the
    // Deactivator of the new scene, not the old one.
    EXPECT_EQ(shared["globalTouchManager"]["objectTapped"], one.rt().scene().find("Deactivator")->id());
}

TEST(BattlefieldSharedState, TheTapQueryNamesWhatTheLiftedFingerOrReleasedButtonHit) {
    Battle b;
    b.load(Board().base({.node = 1}));
    b.frames(1);
    Runtime& rt = b.rt();
    EXPECT_FALSE(InputManager::GetInput(rt, "Deactivator")); // no tap this frame

    b.tapEntity("Deactivator");
    EXPECT_TRUE(InputManager::GetInput(rt, "Deactivator"));
    EXPECT_FALSE(InputManager::GetInput(rt, "Ring"));
    // The record holds what was really hit, even though the query just before asked about "Ring"
    // and got false.
    EXPECT_EQ(rt.shared<InputManager>().masterObjectTapped.get(), rt.scene().find("Deactivator"));

    const glm::vec2 base = b.screenPointOf(1);
    // Press and release go in as separate inputs so that the query can be asked in between. It
    // counts the release, whereas selecting a base with the mouse already happens on the press.
    b.input({{"mouseDown", {base.x, base.y}}});
    EXPECT_FALSE(InputManager::GetInput(rt, b.baseEntity(1).name())); // a press is not yet a tap here
    b.input({{"mouseUp", {base.x, base.y}}});
    EXPECT_TRUE(InputManager::GetInput(rt, b.baseEntity(1).name()));
    EXPECT_EQ(rt.shared<InputManager>().masterHitInfo.entity.get(), &b.baseEntity(1));
}

} // namespace
} // namespace tf::test
