// Tests of convoys arriving: reinforcement, combat, capture, retreat and the tallies.
#include "Board.h"
#include "Tallies.h"

#include "battlefield/baseManager.h"
#include "opponents/gameManager.h"
#include "battlefield/globalTextMeshManager.h"
#include "battlefield/troopMover.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Assets.h"

#include "platform/render/TextMesh.h"

#include <gtest/gtest.h>

#include <regex>

namespace tf::test {
namespace {

// Rows are filled by position, so a new or moved field changes the meaning of every row. The
// fields up to retreating set the scene; the last three are the expected result.
struct Fight {
    const char* what;
    troopSide convoySide;
    troopType convoyType;
    int power;
    const char* side;
    const char* type;
    int garrison;
    int fortification;
    bool retreating;
    baseSide sideAfter;
    int garrisonAfter;
    // As the rows use them, the first two numbers are units lost by bases the player attacks and
    // by the player's own bases, the next two are bases the player takes and loses, and the last
    // marks a retreat.
    Tallies added;
};

// Sends one convoy from right next to the base and lets it arrive.
void fight(Battle& b, const Fight& f) {
    // Production stays at its default of 0, so the garrison changes only through the convoy.
    b.load(Board().base(
        {.node = 1, .side = f.side, .type = f.type, .garrison = f.garrison, .fortification = f.fortification}));
    b.frames(1);
    // The retreat has to be on before the convoy arrives, or the attack would count in full.
    if (f.retreating) b.base(1).activateGoodRetreat();
    b.sendConvoy(b.positionOf(1) + glm::vec3(0.05f, 0.0f, 0.0f), 1, f.convoySide, f.convoyType, f.power);
    b.frames(10);
}

// The base is looked up by node because a capture renames it.
void expectOutcome(Battle& b, const Fight& f) {
    const baseManager& base = b.base(1);
    EXPECT_TRUE(b.convoys().empty()) << "the convoy is gone on arrival";
    EXPECT_EQ(base.baseAlliance, f.sideAfter);
    EXPECT_EQ(base.baseCurrentPopulation, f.garrisonAfter);
    EXPECT_EQ(talliesOf(b.rt()), f.added);
}

TEST(BattlefieldCombat, ArrivalsReinforceFriendsAndFightEveryoneElse) {
    using S = troopSide;
    using T = troopType;
    // Defence is garrison times fortification, doubled when convoy and base differ in type: 10
    // planes against 4 on the ground leave 10 - 8 = 2. A base that holds rounds its losses up: 7
    // against 10 at fortification 2 costs 3.5, so 4 fall and 6 remain. A retreat cuts 7 attackers
    // to 3. Friends of the other type bring half, rounded down: 4 + 3 = 7. Fortification plays no
    // part in reinforcing.
    const Fight fights[] = {
        {"a tie holds with nobody left", S::player, T::ground, 4, "enemy", "ground", 4, 1, false,
         baseSide::enemy, 0, {4, 0, 0, 0, 0}},
        {"an empty base falls to anyone", S::player, T::ground, 1, "neutral", "ground", 0, 1, false,
         baseSide::captured, 1, {0, 0, 1, 0, 0}},
        {"10 take 4", S::player, T::ground, 10, "enemy", "ground", 4, 1, false, baseSide::captured, 6, {4, 0, 1, 0, 0}},
        {"fortification doubles the defence", S::player, T::ground, 10, "enemy", "ground", 4, 2, false,
         baseSide::captured, 2, {4, 0, 1, 0, 0}},
        {"planes against a ground base count double", S::player, T::aerial, 10, "enemy", "ground", 4, 1, false,
         baseSide::captured, 2, {4, 0, 1, 0, 0}},
        {"a part-used defender is lost", S::player, T::ground, 7, "outlander", "ground", 10, 2, false,
         baseSide::outlander, 6, {4, 0, 0, 0, 0}},
        {"a retreat halves the attack", S::enemy, T::ground, 7, "captured", "ground", 10, 1, true,
         baseSide::captured, 7, {0, 3, 0, 0, 1}},
        {"the enemy takes a player's base", S::enemy, T::ground, 12, "captured", "ground", 5, 1, false,
         baseSide::enemy, 7, {0, 5, 0, 1, 0}},
        {"the outlanders take a player's base", S::outlander, T::aerial, 5, "captured", "aerial", 3, 1, false,
         baseSide::outlander, 2, {0, 3, 0, 1, 0}},
        {"computer sides fight without tallies", S::enemy, T::ground, 5, "outlander", "ground", 2, 1, false,
         baseSide::enemy, 3, {0, 0, 0, 0, 0}},
        {"a neutral base holds against the enemy", S::enemy, T::ground, 2, "neutral", "ground", 4, 1, false,
         baseSide::neutral, 2, {0, 0, 0, 0, 0}},
        {"tanks bring half into an air base", S::player, T::ground, 7, "captured", "aerial", 4, 1, false,
         baseSide::captured, 7, {}},
        {"planes reinforce an air base whole", S::enemy, T::aerial, 6, "enemy", "aerial", 2, 3, false,
         baseSide::enemy, 8, {}},
    };
    for (const Fight& f : fights) {
        SCOPED_TRACE(f.what);
        Battle b;
        fight(b, f);
        expectOutcome(b, f);
        Entity* retreatText = b.rt().scene().find("RetreatText");
        EXPECT_EQ(retreatText != nullptr, f.retreating);
        if (retreatText) {
            // Integer division gives the dead: 7 / 2 makes "3 Killed in Retreat!".
            EXPECT_EQ(retreatText->getComponent<globalTextMeshManager>()->textOutput,
                      std::to_string(f.power / 2) + " Killed in Retreat!");
        }
    }
}

// Made in a physics step, the text has its start before the frame is drawn: it never shows its
// template's words.
TEST(BattlefieldCombat, TheRetreatTextShowsItsNumberFromTheFrameItAppears) {
    Battle b;
    b.load(Board().base({.node = 1, .garrison = 10}));
    b.frames(1);
    b.base(1).activateGoodRetreat();
    b.sendConvoy(b.positionOf(1) + glm::vec3(0.05f, 0.0f, 0.0f), 1, troopSide::enemy, troopType::ground, 7);
    Entity* text = nullptr;
    for (int frame = 0; frame < 20 && !text; ++frame) {
        b.frames(1);
        text = b.rt().scene().find("RetreatText");
    }
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getComponent<TextMesh>()->text, "3 Killed in Retreat!");
}

TEST(BattlefieldCombat, ACapturedBaseTakesTheVictorsNameAndLook) {
    Battle b;
    // The types differ, so the defence is 2 * 2 * 2 = 8 and 13 - 8 = 5 move in. The tally still
    // counts the 2 units lost, not their strength.
    const Fight f{"", troopSide::enemy, troopType::ground, 13, "captured", "aerial", 2, 2, false, baseSide::enemy, 5,
                  {0, 2, 0, 1, 0}};
    fight(b, f);
    expectOutcome(b, f);
    Entity& base = b.baseEntity(1);
    EXPECT_TRUE(std::regex_match(base.name(), std::regex("__EnemyAerialBase_[1-9][0-9]{0,4}"))) << base.name();
    // Compares addresses: the base must share the loaded asset itself, not a copy that looks the
    // same.
    EXPECT_EQ(&base.getComponent<MeshRenderer>()->sharedMaterial(),
              b.rt().service<Assets>().load<Material>("materials/enemy-aerial-2.json").get());
    Entity* effect = b.rt().scene().find("CaptureFx");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform().position(), base.transform().position());
    // The line carries the base's name from before the capture and the convoy's full power.
    EXPECT_TRUE(b.loggedMatching("We have 13 unit inside and have reached to our destinaton base: "
                                 "__PlayerAerialBase_[0-9]+\\. What's next\\?"));
}

TEST(BattlefieldCombat, AHeldPlayerAttackShowsTheGarrisonForAGlance) {
    Battle b;
    const Fight f{"", troopSide::player, troopType::ground, 3, "enemy", "ground", 5, 1, false, baseSide::enemy, 2,
                  {3, 0, 0, 0, 0}};
    fight(b, f);
    expectOutcome(b, f);
    EXPECT_TRUE(b.base(1).showPopulationAfterAttack);
    // The flag is set by the attack and has to lapse by itself within this time.
    b.seconds(3.1);
    EXPECT_FALSE(b.base(1).showPopulationAfterAttack);
}

TEST(BattlefieldCombat, AConvoyArrivesOnceEvenWhenAFrameHoldsSeveralPhysicsSteps) {
    Battle b;
    b.frameTime = 0.1f; // five physics steps a frame
    b.load(Board().base({.node = 1, .garrison = 2}));
    b.frames(1);
    b.sendConvoy(b.positionOf(1) + glm::vec3(0.05f, 0.0f, 0.0f), 1, troopSide::player, troopType::ground, 6);
    b.frames(3);
    // One arrival gives 2 + 6 = 8; unloading twice would give 14.
    EXPECT_EQ(b.base(1).baseCurrentPopulation, 8);
}

} // namespace
} // namespace tf::test
