// Tests of the commanders' turns, census and reports.
#include "opponents/Commanders.h"

#include "battlefield/baseManager.h"
#include "opponents/gameManager.h"
#include "opponents/enemyMastermind.h"
#include "opponents/outlanderMastermind.h"

#include <gtest/gtest.h>

#include <memory>

namespace tf::test {
namespace {

// Counts turns: a commander whose source has no neighbours draws exactly twice a turn.
struct TurnCounter {
    // Shared with the rule handed out, so draws made through a copy of the rule still show up in
    // turns().
    std::shared_ptr<int> draws = std::make_shared<int>(0);
    RuleDraws rule() const {
        // Only the real draw is replaced: 0.5 is above the wild-pick limits of 0.1 and 0.2, so no
        // integer is asked for.
        RuleDraws d;
        d.real = [count = draws](float, float) {
            ++*count;
            return 0.5f;
        };
        return d;
    }
    int turns() const { return *draws / 2; }
};

Board loneBaseOf(const std::string& commander, Json more = Json::object()) {
    // The base has no reach, which keeps a turn at two draws: one for the wild source and one for
    // the target.
    return Board()
        .base({.node = 1, .side = commander == "enemyMastermind" ? "enemy" : "outlander", .at = {0, 0}, .garrison = 10})
        .extra(commanderOf(commander, std::move(more)));
}

Commander& commanderIn(Battle& b, const std::string& type) {
    return *b.t.entity(type == "enemyMastermind" ? "Enemy" : "Outlanders").getComponent<Commander>();
}

struct TimingCase {
    const char* commander;
    Json fields;
    double first;
    double period;
};

TEST(CommanderTiming, FirstTurnAfterTheStartThenEveryPeriod) {
    // The last row shortens the period to 1.5 and still expects the first turn at 2.0, so the
    // opening delay does not follow checkPeriod.
    const TimingCase cases[] = {
        {"enemyMastermind", Json::object(), 2.0, 5.0},
        {"outlanderMastermind", Json::object(), 3.0, 4.0},
        {"enemyMastermind", {{"checkPeriod", 1.5}}, 2.0, 1.5},
    };
    for (const TimingCase& c : cases) {
        SCOPED_TRACE(std::string(c.commander) + " every " + std::to_string(c.period));
        Battle b;
        b.load(loneBaseOf(c.commander, c.fields));
        TurnCounter counter;
        commanderIn(b, c.commander).setDraws(counter.rule());
        // Runs up to an absolute level time, so an overshoot in one step is not carried into the
        // next.
        const auto until = [&](double levelTime) { b.seconds(levelTime - b.rt().time().levelTime()); };
        // With the enemy's defaults the looks come at 1.95, 2.1, 6.95, 7.15 and 12.2 seconds and
        // expect 0, 1, 1, 2 and 3 turns. The margin after the due time grows from 0.1 to 0.2,
        // which leaves room for small delays to add up.
        until(c.first - 0.05);
        EXPECT_EQ(counter.turns(), 0);
        until(c.first + 0.1);
        EXPECT_EQ(counter.turns(), 1);
        until(c.first + c.period - 0.05);
        EXPECT_EQ(counter.turns(), 1);
        until(c.first + c.period + 0.15);
        EXPECT_EQ(counter.turns(), 2);
        until(c.first + 2 * c.period + 0.2);
        EXPECT_EQ(counter.turns(), 3);
    }
}

struct StopCase {
    const char* commander;
    // Pointers to members, so one test body can set either side's flag in the shared game state.
    bool gameManager::Statics::*stops;
    bool gameManager::Statics::*otherSide;
};

TEST(CommanderTiming, StopsForGoodOnceItsSideIsOut) {
    const StopCase cases[] = {
        {"enemyMastermind", &gameManager::Statics::enemyLost, &gameManager::Statics::outlanderLost},
        {"outlanderMastermind", &gameManager::Statics::outlanderLost, &gameManager::Statics::enemyLost},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.commander);
        Battle b;
        b.load(loneBaseOf(c.commander));
        TurnCounter counter;
        Commander& commander = commanderIn(b, c.commander);
        commander.setDraws(counter.rule());
        // The other side's loss is set from the start and must not hinder the first turn.
        b.rt().shared<gameManager>().*c.otherSide = true;
        b.seconds(3.2);
        // Asserted because the absence of further turns would prove nothing if the commander had
        // not been playing.
        ASSERT_EQ(counter.turns(), 1);
        b.rt().shared<gameManager>().*c.stops = true;
        // Spans several periods of 4 or 5 seconds, so a commander still playing would be noticed.
        b.seconds(20);
        EXPECT_EQ(counter.turns(), 1);
        EXPECT_FALSE(commander.canCheckGameStatus);
    }
}

TEST(CommanderTiming, IdlesArmedWhileTheMatchIsFinished) {
    Battle b;
    b.load(loneBaseOf("enemyMastermind"));
    TurnCounter counter;
    enemyOf(b).setDraws(counter.rule());
    b.seconds(1);
    // Set before the first turn at 2 seconds, which then falls due while the match is finished.
    b.rt().shared<gameManager>().GameIsFinished = true;
    b.seconds(5);
    EXPECT_EQ(counter.turns(), 0);
    EXPECT_TRUE(enemyOf(b).canCheckGameStatus);
    b.rt().shared<gameManager>().GameIsFinished = false;
    // The overdue turn was held, not dropped, so a single frame after the match resumes is enough
    // to play it.
    b.frames(1);
    EXPECT_EQ(counter.turns(), 1);
}

TEST(CommanderTiming, AbsentOutlandersNeverPlay) {
    Battle b;
    b.load(loneBaseOf("outlanderMastermind", {{"outlanderIsInTheScene", false}}));
    outlanderMastermind& outlander = outlanderOf(b);
    TurnCounter counter;
    outlander.setDraws(counter.rule());
    // Covers the moments at 3 and 7 seconds when present outlanders would play.
    b.seconds(10);
    EXPECT_FALSE(outlander.entity().activeSelf());
    EXPECT_EQ(counter.turns(), 0);
    EXPECT_EQ(outlander.totalBasesInTheScene.size(), 1u) << "the bases are still taken at creation";
}

// Adds no commander, so each test can choose which ones count the bases and with which fields.
Board everySide() {
    return Board()
        .base({.node = 1, .side = "enemy", .at = {-6, 0}, .garrison = 5})
        .base({.node = 2, .side = "captured", .at = {-3, 0}, .garrison = 3})
        .base({.node = 3, .side = "enemy", .at = {0, 0}, .garrison = 7})
        .base({.node = 4, .side = "neutral", .at = {3, 0}, .garrison = 2})
        .base({.node = 5, .side = "outlander", .at = {6, 0}, .garrison = 4})
        .base({.node = 6, .side = "outlander", .at = {6, 4}, .garrison = 1});
}

TEST(CommanderCensus, EachCommanderCountsBasesBySide) {
    Battle b;
    b.load(everySide().extra(enemyCommander({{"useNewWave", true}})).extra(outlanderCommander()));
    // Both are viewed as BaseCensus so one loop can check them. No time has run yet, so these
    // counts come from loading.
    const BaseCensus& enemy = b.rt().shared<enemyMastermind>();
    const BaseCensus& outlander = outlanderOf(b);
    for (const BaseCensus* census : {&enemy, &outlander}) {
        EXPECT_EQ(census->totalBasesInTheScene.size(), 6u);
        EXPECT_EQ(census->totalNeutralBase.size(), 1u);
        EXPECT_EQ(census->totalPlayerBase.size(), 1u);
        EXPECT_EQ(census->totalOutlanderBase.size(), 2u);
        ASSERT_EQ(census->totalEnemyBase.size(), 2u);
        EXPECT_EQ(census->totalEnemyBase[1].get(), &b.baseEntity(3));
    }
    EXPECT_EQ(enemyOf(b).totalUnitInAllBases, 12);

    // Each keeps its own count: the outlanders' recount leaves the enemy's as it was.
    b.base(4).baseAlliance = baseSide::captured;
    // Base 4 has just gone from neutral to the player, and the two censuses disagree until the
    // enemy recounts as well.
    outlanderOf(b).getGameStatus();
    EXPECT_EQ(outlander.totalPlayerBase.size(), 2u);
    EXPECT_EQ(enemy.totalPlayerBase.size(), 1u);
    enemyOf(b).getGameStatus();
    EXPECT_EQ(enemy.totalPlayerBase.size(), 2u);
    EXPECT_TRUE(enemy.totalNeutralBase.empty());
}

TEST(CommanderCensus, EnemyStrengthIsKeptOnlyForWaves) {
    Battle b;
    b.load(everySide().extra(enemyCommander()));
    // The enemy garrisons of 5 and 7 are there but are not summed while useNewWave is off.
    EXPECT_EQ(enemyOf(b).totalUnitInAllBases, 0);
    enemyOf(b).useNewWave = true;
    b.base(3).baseCurrentPopulation = 20;
    // The recount picks up the flag and the new garrison together: 5 + 20 is 25.
    enemyOf(b).getGameStatus();
    EXPECT_EQ(enemyOf(b).totalUnitInAllBases, 25);
}

TEST(CommanderReport, WritesTheTurnToTheLog) {
    Battle b;
    b.load(Board()
               .base({.node = 1, .side = "enemy", .at = {0, -4}, .garrison = 12, .reach = {2, 3}})
               .base({.node = 2, .side = "neutral", .at = {-4, 3}, .garrison = 3})
               .base({.node = 3, .side = "outlander", .at = {4, 3}, .garrison = 12})
               .extra(enemyCommander())
               .extra(outlanderCommander()));
    ScriptedDraws enemyDraws;
    enemyDraws.real(0.5f).real(0.5f).real(2.0f); // 12 against 3: q is 4
    enemyOf(b).setDraws(enemyDraws.draws());
    ScriptedDraws outlanderDraws;
    outlanderDraws.real(0.5f).real(0.5f); // no neighbours: no target
    outlanderOf(b).setDraws(outlanderDraws.draws());
    // Covers the enemy's turn at 2 seconds and the outlanders' at 3, so both reports have a turn
    // to describe.
    b.seconds(3.1);
    const std::string source = b.baseEntity(1).name();
    const std::string neutral = b.baseEntity(2).name();
    const std::string outlanderBase = b.baseEntity(3).name();

    // Marks the end of the log, which keeps lines from loading and from the turns out of the
    // comparison.
    std::size_t from = b.rt().log().lines().size();
    enemyOf(b).fullDebug();
    const std::string separator = "////*******************************************************////";
    // The turn sent 12 / 2.0 = 6 units, so base 1 is reported with the 6 that remain. Neighbour
    // names come first, then their garrisons, 3 and 12. The minimums are pairs of garrison and
    // index, and the outlander base's 12 is not among the three.
    EXPECT_EQ(linesSince(b, from), (std::vector<std::string>{
                                       separator,
                                       "Enemy AI reporting for duty:",
                                       "Total Bases in the scene: 3",
                                       "Total Neutral Bases in the scene: 1",
                                       "Total Player Bases in the scene: 0",
                                       "Total Enemy Bases in the scene: 1",
                                       "Total Outlander Bases in the scene: 1",
                                       "Selected base for action: " + source + " And it has 6 troop in it",
                                       "Selected base's Neighbours Are: ",
                                       neutral,
                                       outlanderBase,
                                       "3",
                                       "12",
                                       "Minimums Are: (3.0, 0.0) - (1000000.0, -1.0) - (1000000.0, -1.0)",
                                       "AND THE POOR DESTINATION IS: " + neutral,
                                       separator,
                                   }));

    from = b.rt().log().lines().size();
    outlanderOf(b).fullDebug();
    // This report has four minimums and no closing separator. Base 3 has no neighbours, so each
    // pair holds the starting value and nothing follows the destination's colon.
    EXPECT_EQ(linesSince(b, from), (std::vector<std::string>{
                                       separator,
                                       "Outlander AI reporting for duty:",
                                       "Total Bases in the scene: 3",
                                       "Total Neutral Bases in the scene: 1",
                                       "Total Player Bases in the scene: 0",
                                       "Total Enemy Bases in the scene: 1",
                                       "Total Outlander Bases in the scene: 1",
                                       "Base Selection for action: " + outlanderBase + " And it has 12 troop in it",
                                       "SelectedBase's Neighbours Are: ",
                                       "Minimums Are: (1000000.0, -1.0) - (1000000.0, -1.0) - (1000000.0, -1.0) - "
                                       "(1000000.0, -1.0)",
                                       "AND THE POOR DESTINATION IS: ",
                                   }));
}

} // namespace
} // namespace tf::test
