// The battle unit: whom it fights, how damage flows, how it dies, and the player's move orders.
#include "CastleBattle.h"

#include "castle/Castle.h"
#include "castle/CastleState.h"
#include "platform/core/Entity.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/ui/widgets/UiSlider.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

constexpr float kDt = TestRuntime::kFrame;

// Units that stand where they are put, so distances stay exact.
UnitSetup standing(const std::string& name, const std::string& tag, const glm::vec3& at, Json character = Json::object()) {
    return {name, tag, at, std::move(character), {{"speed", 0}}};
}

// A peaceful enemy: it hurts nobody and sees nobody.
UnitSetup dummy(const std::string& name, const glm::vec3& at) {
    return standing(name, "Enemy", at, {{"damage", 0}, {"minAttackDistance", 0}});
}

NavMeshAgent& agentOf(Character& c) { return *c.agent; }

TEST(BattleUnit, SightAndReachAreExactLimits) {
    struct Case {
        float distance;
        bool chases;
        bool hits;
    };
    // Sight 12 (a target must be strictly nearer), reach 1.5 (the agent's stopping distance).
    const Case cases[] = {{12.0f, false, false}, {11.75f, true, false}, {1.75f, true, false}, {1.5f, true, true},
                          {0.5f, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        CastleBattle b;
        b.load({castleAt("Keep", "Enemy Castle", {0, 0, -30}, 100), unit(standing("K", "Knight", {0, 0, 0})),
                unit(dummy("E", {c.distance, 0, 0}))});
        b.frames(3);
        Character& knight = b.unit("K");
        Character& enemy = b.unit("E");
        EXPECT_EQ(knight.currentTarget.get(), &enemy.entity()) << "the nearest is always the target";
        const glm::vec3 expected = c.chases ? enemy.transform().position() : glm::vec3(0, 0, -30);
        EXPECT_NEAR(glm::distance(agentOf(knight).destination, expected), 0.0f, 1e-4f);
        EXPECT_FLOAT_EQ(enemy.lives, c.hits ? 10.0f - 3 * 2.0f * kDt : 10.0f);
    }
}

TEST(BattleUnit, OfEquallyNearUnitsTheFirstMadeIsTheTarget) {
    struct Case {
        glm::vec3 first;
        glm::vec3 second;
        const char* target;
    };
    const Case cases[] = {
        {{5, 0, 0}, {-5, 0, 0}, "E1"},  // a tie: the first in the tag lookup's order
        {{3, 0, 4}, {0, 0, 5}, "E1"},   // another tie, along another line
        {{5, 0, 0}, {4.99f, 0, 0}, "E2"}, // strictly nearer wins
        {{-30, 0, 0}, {30, 0, 0}, "E1"}, // out of sight, still the target
    };
    for (const Case& c : cases) {
        CastleBattle b;
        b.load({unit(standing("K", "Knight", {0, 0, 0})), unit(dummy("E1", c.first)), unit(dummy("E2", c.second))});
        b.frames(2);
        EXPECT_EQ(b.unit("K").currentTarget.get(), b.find(c.target)) << c.target;
    }
}

TEST(BattleUnit, DiesTheFrameAfterItsLivesFallBelowOne) {
    struct Case {
        const char* tag;
        float lives;
        bool dies;
    };
    const Case cases[] = {{"Enemy", 0.5f, true}, {"Enemy", 0.999f, true}, {"Enemy", 1.0f, false},
                          {"Knight", 0.5f, true}, {"Knight", 1.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " at " + std::to_string(c.lives));
        CastleBattle b;
        b.load({{{"name", "Manager"}},
                unit(standing("U", c.tag, {4, 0, 2}, {{"addGold", 7}, {"minAttackDistance", 0}}))});
        b.frames(2);
        b.unit("U").dieParticles = inlineTemplate("puff.json", {{"name", "Puff"}});
        const glm::vec3 at = b.find("U")->transform().position();
        b.rt().shared<DeploymentState>().gold = 100;
        b.unit("U").lives = c.lives;
        b.frames(1);
        EXPECT_EQ(b.find("U") == nullptr, c.dies);
        EXPECT_EQ(b.rt().shared<DeploymentState>().gold, c.dies ? 107 : 100) << "either side pays its gold";
        const bool kill = c.dies && std::string(c.tag) == "Enemy";
        EXPECT_EQ(b.rt().shared<BattleOutcome>().enemiesKilled, kill ? 1 : 0) << "only enemies count as kills";
        Entity* puff = b.find("Puff");
        ASSERT_EQ(puff != nullptr, c.dies);
        if (!puff) continue;
        EXPECT_EQ(puff->parent(), b.find("Manager"));
        EXPECT_EQ(puff->transform().position(), at + glm::vec3(0, 2, 0));
    }
}

TEST(BattleUnit, UnitsInContactHurtEachOtherAndCanDieInTheSameFrame) {
    CastleBattle b;
    b.load({{{"name", "Manager"}}, unit(standing("K", "Knight", {0, 0, 0}, {{"damage", 3}, {"addGold", 1}})),
            unit(standing("E", "Enemy", {1, 0, 0}, {{"damage", 6}, {"addGold", 10}}))});
    b.frames(1);
    // One frame of contact: each loses the other's damage for that frame.
    EXPECT_FLOAT_EQ(b.unit("K").lives, 10.0f - 6.0f * kDt);
    EXPECT_FLOAT_EQ(b.unit("E").lives, 10.0f - 3.0f * kDt);

    // The knight, first in the frame, is already down; its blow takes the enemy down too.
    b.unit("K").lives = 0.9f;
    b.unit("E").lives = 1.0f + 0.5f * 3.0f * kDt;
    b.rt().shared<DeploymentState>().gold = 0;
    b.frames(1);
    EXPECT_EQ(b.find("K"), nullptr);
    EXPECT_EQ(b.find("E"), nullptr);
    EXPECT_EQ(b.rt().shared<DeploymentState>().gold, 11);
    EXPECT_EQ(b.rt().shared<BattleOutcome>().enemiesKilled, 1);
}

TEST(BattleUnit, MarchesOnTheNearestCastleAndHurtsItWithinReach) {
    CastleBattle b;
    // Stops at castleStoppingDistance 1.5 + the castle's size 2 = 3.5.
    b.load({castleAt("Near", "Enemy Castle", {3.5f, 0, 0}, 50), castleAt("Far", "Enemy Castle", {-20, 0, 0}, 50),
            unit(standing("K", "Knight", {0, 0, 0}))});
    b.frames(2);
    Character& knight = b.unit("K");
    EXPECT_EQ(knight.castle.get(), b.find("Near"));
    EXPECT_EQ(knight.castleAttackPosition, glm::vec3(3.5f, 0, 0));
    EXPECT_TRUE(agentOf(knight).isStopped);
    EXPECT_FLOAT_EQ(b.find("Near")->getComponent<Castle>()->lives, 50.0f - 2 * 2.0f * kDt);

    // A castle brought to exactly 0 falls the next frame; the unit takes the next one after.
    b.find("Near")->getComponent<Castle>()->lives = 0.0f;
    b.frames(1);
    EXPECT_EQ(b.find("Near"), nullptr);
    b.frames(1);
    EXPECT_EQ(knight.castle.get(), b.find("Far"));
    EXPECT_EQ(agentOf(knight).destination, glm::vec3(-20, 0, 0));
    EXPECT_FALSE(agentOf(knight).isStopped);
}

TEST(BattleUnit, WithNoCastleLeftItWalksToWhereTheLastOneStood) {
    CastleBattle b;
    b.load({castleAt("Keep", "Enemy Castle", {10, 0, 0}, 0.5f), unit(standing("K", "Knight", {0, 0, 0}))});
    b.frames(1);
    b.find("Keep")->getComponent<Castle>()->lives = 0.0f;
    b.frames(3);
    Character& knight = b.unit("K");
    EXPECT_FALSE(knight.castle.exists());
    EXPECT_EQ(agentOf(knight).destination, glm::vec3(10, 0, 0));
}

TEST(BattleUnit, WithoutTheManagerOrAnAgentItStillFightsAndDies) {
    CastleBattle b;
    Json lone = unit(standing("K", "Knight", {0, 0, 0}));
    lone["components"].erase(0); // no NavMeshAgent
    b.load({lone, unit(standing("E1", "Enemy", {1, 0, 0})), unit(standing("E2", "Enemy", {-1, 0, 0}))});
    b.frames(1);
    for (const char* name : {"E1", "E2"}) {
        b.unit(name).dieParticles = inlineTemplate("puff.json", {{"name", "Puff"}});
        b.unit(name).lives = 0.5f;
    }
    b.frames(2);
    EXPECT_EQ(b.find("E1"), nullptr);
    EXPECT_EQ(b.find("E2"), nullptr);
    EXPECT_EQ(b.rt().scene().findAll("Puff").size(), 2u);
    EXPECT_EQ(b.find("Puff")->parent(), nullptr);
    EXPECT_EQ(b.logged("no entity named \"Manager\""), 1);
    EXPECT_EQ(b.logged("has no NavMeshAgent"), 1);
    EXPECT_LT(b.unit("K").lives, 10.0f) << "it was hurt where it stood";
}

TEST(Castles, FallAtZeroLivesOnlyWhileTheBattleRuns) {
    struct Case {
        float lives;
        bool won;
        bool lost;
        bool stands;
    };
    const Case cases[] = {{0.0f, false, false, false}, {-4.0f, false, false, false}, {0.5f, false, false, true},
                          {0.0f, true, false, true},   {0.0f, false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lives);
        CastleBattle b;
        b.load({castleAt("Keep", "Player Castle", {0, 0, 0}, 20)});
        b.frames(1);
        b.rt().shared<BattleOutcome>().victory = c.won;
        b.rt().shared<BattleOutcome>().gameOver = c.lost;
        b.find("Keep")->getComponent<Castle>()->lives = c.lives;
        b.frames(1);
        EXPECT_EQ(b.find("Keep") != nullptr, c.stands);
    }
}

TEST(BattleUnit, ShowsItsHealthOnceHurtAndItsMarkerWhileSelected) {
    CastleBattle b;
    b.load({unit(standing("K", "Knight", {0, 0, 0})), unit(standing("E", "Enemy", {20, 0, 0}, {{"minAttackDistance", 0}}))});
    b.frames(1);
    Character& knight = b.unit("K");
    Entity& health = *knight.health.get();
    EXPECT_FALSE(health.activeSelf());
    EXPECT_FALSE(knight.selectedObject.get()->activeSelf());
    EXPECT_FLOAT_EQ(knight.healthbar.get()->getComponent<UiSlider>()->maxValue, 10.0f);

    knight.lives = 6.5f;
    knight.selected = true;
    b.unit("E").selected = true;
    b.frames(1);
    EXPECT_TRUE(health.activeSelf());
    EXPECT_FLOAT_EQ(knight.healthbar.get()->getComponent<UiSlider>()->value, 6.5f);
    EXPECT_TRUE(knight.selectedObject.get()->activeSelf());
    EXPECT_FALSE(b.unit("E").selectedObject.get()->activeSelf()) << "only the player's units show it";
    // The bar faces along the line from the camera (straight above) through the unit.
    EXPECT_NEAR(glm::dot(health.transform().forward(), glm::vec3(0, -1, 0)), 1.0f, 1e-4f);
}

// A selected knight, in the selection mode, with the move marker in the scene.
struct MoveOrders {
    explicit MoveOrders(bool archer = false, glm::vec3 enemyAt = {4, 0, 0}) {
        Json knight = unit({"K", "Knight", {0, 0, 0}, Json::object(), {{"speed", 6}}});
        if (archer) knight["components"].push_back({{"type", "archer"}});
        b.load({{{"name", "target"}}, knight, unit(dummy("E", enemyAt))});
        b.frames(1);
        b.rt().shared<DeploymentState>().target = b.find("target")->handle();
        b.rt().shared<DeploymentState>().selectionMode = true;
        b.unit("K").selected = true;
    }
    void rightClick(const glm::vec3& at) {
        const glm::vec2 p = b.screenPointOf(at);
        b.input({{"click", {p.x, p.y}}, {"button", 1}});
    }
    CastleBattle b;
};

TEST(MoveOrders, ARightClickOnTheGroundSendsTheSelectedPastEnemies) {
    MoveOrders m;
    m.rightClick({12, 0, 0});
    Character& knight = m.b.unit("K");
    EXPECT_TRUE(knight.goingToClickedPos);
    const glm::vec3 ordered = m.b.rt().shared<DeploymentState>().clickedPos;
    EXPECT_NEAR(ordered.x, 12.0f, 0.05f);
    EXPECT_NEAR(ordered.z, 0.0f, 0.05f);
    EXPECT_EQ(agentOf(knight).destination, ordered);
    EXPECT_TRUE(m.b.find("target")->activeSelf());
    EXPECT_EQ(m.b.find("target")->transform().position(), ordered);
    // It walks through the enemy at x = 4 without a blow, and the order ends on arrival.
    for (int i = 0; i < 240 && knight.goingToClickedPos; ++i) {
        m.b.frames(1);
        EXPECT_FLOAT_EQ(m.b.unit("E").lives, 10.0f);
    }
    EXPECT_FALSE(knight.goingToClickedPos);
    EXPECT_LT(glm::distance(knight.transform().position(), ordered), 1.5f + 1.0f);
}

TEST(MoveOrders, AClickOffTheGroundOrAnUnselectedUnitOrdersNothing) {
    MoveOrders m;
    m.b.unit("K").selected = false;
    m.rightClick({12, 0, 0});
    EXPECT_FALSE(m.b.unit("K").goingToClickedPos);
    m.b.unit("K").selected = true;
    m.rightClick(m.b.find("E")->transform().position() + glm::vec3(0, 1, 0)); // on the enemy's body
    EXPECT_FALSE(m.b.unit("K").goingToClickedPos);
}

TEST(MoveOrders, LeavingTheSelectionModeEndsTheOrder) {
    MoveOrders m;
    m.rightClick({-20, 0, 10});
    ASSERT_TRUE(m.b.unit("K").goingToClickedPos);
    m.b.rt().shared<DeploymentState>().selectionMode = false;
    m.b.frames(1);
    EXPECT_FALSE(m.b.unit("K").goingToClickedPos);
    EXPECT_FALSE(agentOf(m.b.unit("K")).isStopped);
}

TEST(MoveOrders, AnArcherStopsTwoShortThenKeepsItsOwnDistance) {
    MoveOrders m(true, {30, 0, 30});
    m.rightClick({-15, 0, 0});
    Character& archer = m.b.unit("K");
    EXPECT_FLOAT_EQ(agentOf(archer).stoppingDistance, 2.0f);
    for (int i = 0; i < 300 && archer.goingToClickedPos; ++i) m.b.frames(1);
    EXPECT_FALSE(archer.goingToClickedPos);
    EXPECT_FLOAT_EQ(agentOf(archer).stoppingDistance, 1.5f);
    const float left = glm::distance(archer.transform().position(), m.b.rt().shared<DeploymentState>().clickedPos);
    EXPECT_LT(left, 3.0f);
    EXPECT_GT(left, 1.5f);
}

} // namespace
} // namespace tf::test
