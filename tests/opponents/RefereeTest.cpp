// Tests of the referee: verdicts, the clock and the play-time accounting.
#include "battlefield/Board.h"

#include "battlefield/baseManager.h"
#include "opponents/gameManager.h"
#include "battlefield/troopMover.h"
#include "frontend/winPlane.h"
#include "battlefield/StoreKeys.h"
#include "battlefield/BattleClock.h"
#include "platform/render/TextMesh.h"
#include "platform/store/SettingsStore.h"

#include <gtest/gtest.h>

#include <optional>

namespace tf::test {
namespace {

Json referee() {
    // The clock is found by the entity name "Clock", so a board with this referee also needs the
    // entity from clock().
    return Json::parse(R"({"name": "Referee", "components": [{"type": "gameManager", "GUIClockText": "Clock"}]})");
}

Json clock() {
    return Json::parse(R"({"name": "Clock", "components": [{"type": "TextMesh", "text": ""}]})");
}

// Three bases far apart, with the given holders, and the referee watching them.
Board boardOf(const std::string& one, const std::string& two, const std::string& three) {
    return Board()
        .base({.node = 1, .side = one, .at = {-8, 0}})
        .base({.node = 2, .side = two, .at = {0, 0}})
        .base({.node = 3, .side = three, .at = {8, 0}})
        .extra(clock())
        .extra(referee());
}

// Returns a reference to the shared state, so a test can take it before the board is loaded and
// still see what loading and later counts do to it.
gameManager::Statics& match(Battle& b) { return b.rt().shared<gameManager>(); }

// A verdict of "LOSE" alone does not mean the match is over: winOrLose holds that text while
// undecided, so it has to be read together with finished.
struct VerdictCase {
    const char* name;
    const char* bases[3];
    std::optional<troopSide> convoy; // one convoy in flight, far from every base
    bool finished;
    const char* verdict;
    bool enemyLost;
    bool outlanderLost;
};

// The order of the rules shows in the overlaps. With three neutral bases the player is gone as
// well, yet the result is a win, because missing opponents are judged first. A finished match also
// leaves the lost flags alone: "no opponents at all" has no enemy, but enemyLost stays false.
TEST(Referee, FirstCountDecidesInOrder) {
    const VerdictCase cases[] = {
        {"no opponents at all", {"captured", "neutral", "neutral"}, {}, true, "WIN", false, false},
        {"opponents and player gone together", {"neutral", "neutral", "neutral"}, {}, true, "WIN", false, false},
        {"player gone", {"neutral", "enemy", "outlander"}, {}, true, "LOSE", false, false},
        {"player left with a convoy", {"neutral", "enemy", "outlander"}, troopSide::player, false, "LOSE", false, false},
        {"enemy gone", {"captured", "outlander", "neutral"}, {}, false, "LOSE", true, false},
        {"enemy left with a convoy", {"captured", "outlander", "neutral"}, troopSide::enemy, false, "LOSE", false, false},
        {"outlander gone", {"captured", "enemy", "neutral"}, {}, false, "LOSE", false, true},
        {"all three in", {"captured", "enemy", "outlander"}, {}, false, "LOSE", false, false},
    };
    for (const VerdictCase& c : cases) {
        Battle b;
        b.load(boardOf(c.bases[0], c.bases[1], c.bases[2]));
        // The convoy has to be in flight before the first frame, because that frame makes the
        // first count. It keeps a side without bases in the match.
        if (c.convoy) b.sendConvoy({0.0f, 0.21f, 9.0f}, 2, *c.convoy, troopType::ground, 3);
        b.frames(1);
        const gameManager::Statics& m = match(b);
        EXPECT_EQ(m.GameIsFinished, c.finished) << c.name;
        EXPECT_EQ(m.winOrLose, c.verdict) << c.name;
        EXPECT_EQ(m.enemyLost, c.enemyLost) << c.name;
        EXPECT_EQ(m.outlanderLost, c.outlanderLost) << c.name;
        // The result plane is told to slide in for a win and a loss alike, and stays back while
        // the match is open.
        EXPECT_EQ(b.rt().shared<winPlane>().isActiveToSlideIn, c.finished) << c.name;
    }
}

TEST(Referee, CountsOncePerPeriodAndLostFlagsStay) {
    Battle b;
    b.load(boardOf("captured", "outlander", "neutral"));
    b.frames(1);
    ASSERT_TRUE(match(b).enemyLost);

    // The enemy comes back; the census sees it, the flag stays.
    b.base(3).baseAlliance = baseSide::enemy;
    // Base 2 leaves the outlander, so the next count should find two player bases (1 and 2), one
    // enemy base (3) and no outlander.
    b.base(2).baseAlliance = baseSide::captured;
    b.seconds(0.5);
    EXPECT_TRUE(match(b).totalEnemyBase.empty()) << "counted before the period was over";
    // Brings the wait to 1.1 s since the first count, past the period, where 0.5 s was still
    // inside it.
    b.seconds(0.6);
    EXPECT_EQ(match(b).totalEnemyBase.size(), 1u);
    EXPECT_EQ(match(b).totalPlayerBase.size(), 2u);
    // enemyLost records that the side was once gone, so it stays true although the enemy holds a
    // base again.
    EXPECT_TRUE(match(b).enemyLost);
    EXPECT_TRUE(match(b).outlanderLost);
    EXPECT_FALSE(match(b).GameIsFinished);

    // Now the player holds all three bases, and the next count finds no opponent left.
    b.base(3).baseAlliance = baseSide::captured;
    b.seconds(1.1);
    EXPECT_TRUE(match(b).GameIsFinished);
    EXPECT_EQ(match(b).winOrLose, "WIN");
}

TEST(Referee, CreationClearsTheLastLevel) {
    Battle b;
    // The shared state exists before any board is loaded, so it can be filled with leftovers of a
    // finished match first. Loading alone must clear them; no frame runs before the checks.
    gameManager::Statics& m = match(b);
    m.GameIsFinished = true;
    m.winOrLose = "WIN";
    m.enemyLost = true;
    m.unitLost = 7;
    m.baseCaptured = 3;
    // Kept as a reference so that the check after loading reads the live flag and not an old copy.
    bool& slideIn = b.rt().shared<winPlane>().isActiveToSlideIn;
    slideIn = true;
    b.load(boardOf("captured", "enemy", "outlander"));
    EXPECT_FALSE(slideIn);
    EXPECT_FALSE(m.GameIsFinished);
    EXPECT_EQ(m.winOrLose, "LOSE");
    EXPECT_FALSE(m.enemyLost);
    EXPECT_EQ(m.unitLost, 0);
    EXPECT_EQ(m.baseCaptured, 0);
}

struct ClockCase {
    float spent;
    const char* text;
};

// Any started second counts as a whole one: 59.2 rounds up to 60 and shows as "01 : 00". Minutes
// never carry into hours, so 3599.5 gives "60 : 00" and 6000 gives "100 : 00".
TEST(Referee, ClockRoundsUpToWholeSeconds) {
    const ClockCase cases[] = {
        {0.0f, "00 : 00"},  {0.01f, "00 : 01"},   {30.0f, "00 : 30"},     {59.2f, "01 : 00"},
        {90.0f, "01 : 30"}, {187.0f, "03 : 07"},  {3599.5f, "60 : 00"},   {6000.0f, "100 : 00"},
    };
    for (const ClockCase& c : cases) EXPECT_EQ(readClock(c.spent).text, c.text) << c.spent;
    const ClockReading reading = readClock(59.2f);
    // The rounding comes before the split into minutes and seconds, so 59.2 leaves 1 and 0 and
    // never shows 60 in the seconds place.
    EXPECT_EQ(reading.roundedSeconds, 60.0f);
    EXPECT_EQ(reading.minutes, 1.0f);
    EXPECT_EQ(reading.seconds, 0.0f);
}

TEST(Referee, TheClockStopsAtTheVerdictAndTheFinishTimeIsStampedOnce) {
    Battle b;
    b.load(boardOf("captured", "neutral", "neutral")); // won at the first count
    b.frames(1);
    ASSERT_TRUE(match(b).GameIsFinished);
    const float verdictAt = static_cast<float>(b.rt().time().levelTime());
    EXPECT_FLOAT_EQ(match(b).gameFinishTime, verdictAt);
    b.seconds(70.0);
    EXPECT_FLOAT_EQ(match(b).gameFinishTime, verdictAt);
    EXPECT_EQ(b.t.entity("Clock").getComponent<TextMesh>()->text, readClock(verdictAt).text);
    EXPECT_EQ(b.t.entity("Clock").getComponent<TextMesh>()->text, "00 : 01");
}

TEST(Referee, PlayTimeIsAddedEveryTenSeconds) {
    Battle b;
    SettingsStore& store = b.rt().service<SettingsStore>();
    // Starting from 100 tells adding to the stored total apart from overwriting it.
    write(store, keys::totalGameplayTime, 100.0f);
    b.load(boardOf("captured", "enemy", "outlander"));
    b.frames(1);
    // The first addition happens on the first frame and is worth the level time so far.
    const float first = static_cast<float>(b.rt().time().levelTime());
    EXPECT_FLOAT_EQ(read(store, keys::totalGameplayTime), 100.0f + first);

    b.seconds(9.0);
    EXPECT_FLOAT_EQ(read(store, keys::totalGameplayTime), 100.0f + first) << "added before the wait was over";

    b.seconds(1.5);
    const float stored = read(store, keys::totalGameplayTime);
    const float now = static_cast<float>(b.rt().time().levelTime());
    EXPECT_GT(stored, 100.0f + 10.0f);
    // The second addition is due about ten seconds after the first, and the test looks at about
    // 10.5 s. The stored total may therefore trail the clock by up to half a second but must not
    // run ahead of it; 1e-3 allows for float rounding.
    EXPECT_LE(stored, 100.0f + now + 1e-3f);
    EXPECT_GE(stored, 100.0f + now - 0.5f);
}

} // namespace
} // namespace tf::test
