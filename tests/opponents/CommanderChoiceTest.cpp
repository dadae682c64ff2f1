// Tests of the commanders' choice of source and target.
#include "opponents/Commanders.h"

#include "battlefield/baseManager.h"
#include "battlefield/troopMover.h"
#include "opponents/enemyMastermind.h"
#include "opponents/outlanderMastermind.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace tf::test {
namespace {

struct Neighbour {
    const char* side;
    int garrison;
};

// Base 1 holds the commander's source; bases 2, 3, ... are its neighbours in reach order.
Board sourceWithNeighbours(const std::string& commander, int source, const std::vector<Neighbour>& neighbours) {
    std::vector<int> reach;
    // Neighbour i stands on node i + 2, so target 4 in a case means the third neighbour in its
    // list.
    for (std::size_t i = 0; i < neighbours.size(); ++i) reach.push_back(static_cast<int>(i) + 2);
    Board board;
    board.base({.node = 1, .side = commander == "enemyMastermind" ? "enemy" : "outlander", .at = {0, -4},
                .garrison = source, .reach = reach});
    for (std::size_t i = 0; i < neighbours.size(); ++i)
        board.base({.node = reach[i], .side = neighbours[i].side, .at = {-8.0f + 4.0f * static_cast<float>(i), 3},
                    .garrison = neighbours[i].garrison});
    return board.extra(commanderOf(commander));
}

Commander& commanderIn(Battle& b, const std::string& type) {
    return *b.t.entity(type == "enemyMastermind" ? "Enemy" : "Outlanders").getComponent<Commander>();
}

struct TargetCase {
    const char* name;
    const char* commander;
    int source;
    std::vector<Neighbour> neighbours;
    float targetDraw;
    std::optional<int> target; // node number
};

TEST(CommanderChoice, TargetsFreeLandThenTheDrawnSideThenOwnBases) {
    // A neutral neighbour is taken whatever the target draw says: garrisons 5, 3, 3 on nodes 2, 3,
    // 4 give node 3. Otherwise the draw names one hostile side, whose weakest base is the target.
    // If that side is not next door, the strongest own neighbour is reinforced, the later of
    // equals, so 5 and 5 on nodes 3 and 4 give node 4. Without one there is no target; the
    // commander does not turn to the other hostile side.
    const TargetCase cases[] = {
        {"enemy: weakest neutral, first of equals", "enemyMastermind", 3,
         {{"neutral", 5}, {"neutral", 3}, {"neutral", 3}, {"captured", 1}}, 0.9f, 3},
        {"enemy: player from 0.4 up", "enemyMastermind", 2, {{"captured", 4}, {"captured", 2}, {"outlander", 1}}, 0.4f, 3},
        {"enemy: outlander below 0.4", "enemyMastermind", 4, {{"captured", 4}, {"captured", 2}, {"outlander", 0}}, 0.39f, 4},
        {"enemy: no outlander next door, reinforce the strongest", "enemyMastermind", 9,
         {{"captured", 2}, {"enemy", 5}, {"enemy", 5}}, 0.39f, 4},
        {"enemy: only the player, on a low draw", "enemyMastermind", 9, {{"captured", 2}}, 0.1f, {}},
        {"enemy: only outlanders, on a high draw", "enemyMastermind", 9, {{"outlander", 3}}, 0.4f, {}},
        {"outlander: enemy from 0.5 up", "outlanderMastermind", 3, {{"enemy", 3}, {"captured", 1}}, 0.5f, 2},
        {"outlander: player below 0.5", "outlanderMastermind", 3, {{"enemy", 3}, {"captured", 1}}, 0.49f, 3},
        {"outlander: no player next door, reinforce the strongest", "outlanderMastermind", 9,
         {{"enemy", 2}, {"outlander", 4}, {"outlander", 4}}, 0.2f, 4},
    };
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(c.name);
        Battle b;
        b.load(sourceWithNeighbours(c.commander, c.source, c.neighbours));
        Commander& commander = commanderIn(b, c.commander);
        ScriptedDraws script;
        // 0.5 lies above both commanders' wild-pick limits, 0.1 and 0.2, so no integer draw
        // follows. The garrisons are set so that the strength needs no third draw either, for
        // example 3 against 3.
        script.real(0.5f).real(c.targetDraw);
        commander.setDraws(script.draws());
        // Covers the first turn of either commander, at 2 or 3 seconds, but not a second one,
        // which would ask for draws the script does not hold.
        b.seconds(3.1);
        EXPECT_TRUE(script.allUsed());
        EXPECT_EQ(commander.choosedBaseForAction.get(), &b.baseEntity(1));
        if (!c.target) {
            EXPECT_FALSE(commander.destinationBaseToSalute.exists());
            EXPECT_TRUE(b.convoys().empty());
            continue;
        }
        EXPECT_EQ(commander.destinationBaseToSalute.get(), &b.baseEntity(*c.target));
        ASSERT_EQ(b.convoys().size(), 1u);
        EXPECT_EQ(b.convoys()[0]->destination.get(), &b.baseEntity(*c.target));
    }
}

struct SourceCase {
    const char* commander;
    std::vector<float> reals;
    // An index among the commander's own bases, counted from 0; empty when no wild pick is
    // expected.
    std::vector<int> integers;
    int source;
};

TEST(CommanderChoice, SourceIsTheStrongestUnlessTheWildDrawPicks) {
    // A first draw below 0.1 for the enemy, or 0.2 for the outlanders, leads to an integer draw.
    // 0.09 with integer 3 gives node 4 despite its garrison of 2, and 0.19 with integer 0 gives
    // node 1.
    const SourceCase cases[] = {
        {"enemyMastermind", {0.5f, 0.5f}, {}, 3},    // the later of the two strongest
        {"enemyMastermind", {0.1f, 0.5f}, {}, 3},    // 0.1 is not below the enemy's 0.1
        {"enemyMastermind", {0.09f, 0.5f}, {3}, 4},  // a wild pick, however weak
        {"outlanderMastermind", {0.19f, 0.5f}, {0}, 1},
        {"outlanderMastermind", {0.2f, 0.5f}, {}, 3},
    };
    for (const SourceCase& c : cases) {
        SCOPED_TRACE(std::string(c.commander) + " first draw " + std::to_string(c.reals[0]));
        const char* side = std::string(c.commander) == "enemyMastermind" ? "enemy" : "outlander";
        Battle b;
        // Base 5 is the strongest with 50 but belongs to the player, so it must not become the
        // source. No base has a reach, yet the target draw is still made.
        b.load(Board()
                   .base({.node = 1, .side = side, .at = {-6, 0}, .garrison = 4})
                   .base({.node = 2, .side = side, .at = {-2, 0}, .garrison = 9})
                   .base({.node = 3, .side = side, .at = {2, 0}, .garrison = 9})
                   .base({.node = 4, .side = side, .at = {6, 0}, .garrison = 2})
                   .base({.node = 5, .side = "captured", .at = {0, 5}, .garrison = 50})
                   .extra(commanderOf(c.commander)));
        ScriptedDraws script;
        // Reals and integers wait in separate queues, so the script fixes the order within each
        // kind but not between them.
        for (const float v : c.reals) script.real(v);
        for (const int i : c.integers) script.integer(i);
        Commander& commander = commanderIn(b, c.commander);
        commander.setDraws(script.draws());
        b.seconds(3.1);
        EXPECT_TRUE(script.allUsed());
        EXPECT_EQ(commander.choosedBaseForAction.get(), &b.baseEntity(c.source));
        EXPECT_FALSE(commander.destinationBaseToSalute.exists()) << "no base is in reach";
    }
}

TEST(CommanderChoice, SurveySortsNeighboursBySideInReachOrder) {
    Battle b;
    b.load(Board()
               .base({.node = 1, .side = "enemy", .at = {0, -4}, .garrison = 30, .reach = {4, 2, 99, 3, 5, 6}})
               .base({.node = 2, .side = "captured", .at = {-6, 3}, .garrison = 8})
               .base({.node = 3, .side = "captured", .at = {-2, 3}, .garrison = 6})
               .base({.node = 4, .side = "neutral", .at = {2, 3}, .garrison = 7})
               .base({.node = 5, .side = "enemy", .at = {6, 3}, .garrison = 5})
               .base({.node = 6, .side = "captured", .at = {6, 6}, .garrison = 6})
               .extra(enemyCommander()));
    enemyMastermind& enemy = enemyOf(b);
    ScriptedDraws script;
    script.real(0.5f).real(0.5f).real(2.0f); // the weakest neutral holds 7 against 30: q is 4
    enemy.setDraws(script.draws());
    b.seconds(2.1);
    EXPECT_TRUE(script.allUsed());

    // Keeps the order given, so comparing with it checks the order of the neighbours as well as
    // their presence.
    const auto handles = [&](std::initializer_list<int> nodes) {
        std::vector<EntityHandle> list;
        for (const int node : nodes) list.emplace_back(&b.baseEntity(node));
        return list;
    };
    // A reach entry that names no base is left out of the neighbours.
    EXPECT_EQ(enemy.choosedBaseForActionsNeighboursNodeID, (std::vector<int>{4, 2, 99, 3, 5, 6}));
    EXPECT_EQ(enemy.choosedBaseForActionsNeighbours, handles({4, 2, 3, 5, 6}));
    // Populations run parallel to the neighbour list without node 99, not to the raw node list:
    // base 3 is at index 2 here but at index 3 there.
    EXPECT_EQ(enemy.choosedBaseForActionsNeighboursPopulation, (std::vector<int>{7, 8, 6, 5, 6}));
    EXPECT_EQ(enemy.neutralNeighbours, handles({4}));
    EXPECT_EQ(enemy.playerNeighbours, handles({2, 3, 6}));
    EXPECT_EQ(enemy.playerNeighboursNodeID, (std::vector<int>{2, 3, 6}));
    EXPECT_EQ(enemy.playerNeighboursPopulation, (std::vector<int>{8, 6, 6}));
    EXPECT_EQ(enemy.enemyNeighboursNodeID, (std::vector<int>{5}));
    EXPECT_TRUE(enemy.outlanderNeighbours.empty());
    // Each minimum pairs a garrison with its index in that side's own list. For the player, 8, 6,
    // 6 gives 6 at index 1, which is node 3.
    EXPECT_EQ(enemy.minimumNeutralPopulation, (ValueAtIndex{7, 0}));
    EXPECT_EQ(enemy.minimumPlayerPopulation, (ValueAtIndex{6, 1}));
    EXPECT_EQ(enemy.minimumEnemyPopulation, (ValueAtIndex{5, 0}));
    EXPECT_EQ(enemy.minimumOutlanderPopulation, (ValueAtIndex{1'000'000, -1}));
    EXPECT_EQ(enemy.destinationBaseToSalute.get(), &b.baseEntity(4));
}

struct ExtremeCase {
    std::vector<int> values;
    ValueAtIndex smallest;
    ValueAtIndex largest;
};

TEST(CommanderChoice, SmallestFirstOfEqualsLargestLastOfEquals) {
    // The smallest starts from 1,000,000 at index -1 and moves on a smaller value, not on an equal
    // one; the largest starts from 0 and moves on an equal value too. So 4, 2, 7, 2, 7 gives 2 at
    // index 1 and 7 at index 4. With -3 and -1 nothing reaches 0, and the largest stays at index
    // -1.
    const ExtremeCase cases[] = {
        {{}, {1'000'000, -1}, {0, -1}},
        {{4, 2, 7, 2, 7}, {2, 1}, {7, 4}},
        {{0, 0}, {0, 0}, {0, 1}},
        {{-3, -1}, {-3, 0}, {0, -1}},
    };
    for (const ExtremeCase& c : cases) {
        EXPECT_EQ(Commander::findMinInArray(c.values), c.smallest) << testing::PrintToString(c.values);
        EXPECT_EQ(Commander::findMaxInArray(c.values), c.largest) << testing::PrintToString(c.values);
    }
}

struct ConvoyCase {
    const char* commander;
    const char* baseType;
    const char* namePattern;
    troopSide side;
    troopType type;
    float speed;
    bool onRoute;
};

TEST(CommanderChoice, ConvoysTakeAfterTheirSourceBase) {
    const ConvoyCase cases[] = {
        {"enemyMastermind", "ground", "EnemyGroundTroop_", troopSide::enemy, troopType::ground, 1.0f, true},
        {"enemyMastermind", "aerial", "EnemyAerialTroop_", troopSide::enemy, troopType::aerial, 2.0f, false},
        {"outlanderMastermind", "ground", "OutlanderGroundTroop_", troopSide::outlander, troopType::ground, 1.0f, true},
        {"outlanderMastermind", "aerial", "OutlanderAerialTroop_", troopSide::outlander, troopType::aerial, 2.0f, false},
    };
    for (const ConvoyCase& c : cases) {
        SCOPED_TRACE(std::string(c.commander) + " from " + c.baseType);
        // No draws are scripted: base 1 is the sole possible source and the empty neutral base 2
        // its sole target, so chance cannot change what is checked.
        Battle b;
        // Two routes with the same ends: the later one in the source's list is taken.
        b.load(Board()
                   .base({.node = 1, .side = std::string(c.commander) == "enemyMastermind" ? "enemy" : "outlander",
                          .type = c.baseType, .at = {-4, 0}, .garrison = 20, .reach = {2}, .routes = {"RouteA", "RouteB"}})
                   .base({.node = 2, .side = "neutral", .at = {4, 0}, .garrison = 0})
                   .route({.from = 1, .to = 2, .points = {{0, 2}, {4, 0}}, .name = "RouteA"})
                   .route({.from = 1, .to = 2, .points = {{0, -2}, {4, 0}}, .name = "RouteB"})
                   .extra(commanderOf(c.commander)));
        b.seconds(3.1);
        ASSERT_EQ(b.convoys().size(), 1u);
        troopMover& convoy = *b.convoys()[0];
        const std::string& name = convoy.entity().name();
        // Must hold before the prefix is cut off, since substr or stoi would throw on a name that
        // is too short or has no number there.
        ASSERT_TRUE(name.starts_with(c.namePattern)) << name;
        const int number = std::stoi(name.substr(std::string(c.namePattern).size()));
        EXPECT_TRUE(number >= 1 && number <= 10'000) << name;
        EXPECT_EQ(convoy.troopAlliance, c.side);
        EXPECT_EQ(convoy.troopAppliance, c.type);
        EXPECT_EQ(convoy.speed, c.speed);
        EXPECT_EQ(convoy.startPoint.get(), &b.baseEntity(1));
        EXPECT_EQ(convoy.destination.get(), &b.baseEntity(2));
        EXPECT_EQ(convoy.pathToFollow.get(), c.onRoute ? &b.t.entity("RouteB") : nullptr);
        // Units are moved, not made: the convoy carries exactly what the source has lost from its
        // 20.
        EXPECT_EQ(convoy.troopPower, 20 - b.base(1).baseCurrentPopulation);
    }
}

} // namespace
} // namespace tf::test
