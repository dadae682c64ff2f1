// Tests of bases: garrisons, growth, sizes, looks, names and the reach highlight.
#include "Board.h"

#include "battlefield/EntityNames.h"
#include "battlefield/baseManager.h"
#include "opponents/gameManager.h"
#include "platform/core/Random.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/Assets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

namespace tf::test {
namespace {

// Looks the counter up through the base on each call, so it follows a base that has been given
// another counter.
TextMesh& counterOf(Battle& b, int node) { return *b.base(node).populationCounter->getComponent<TextMesh>(); }
// The base's own material, which carries its tint; sharedMaterial() is the authored look behind
// it.
Material& lookOf(Battle& b, int node) { return b.baseEntity(node).getComponent<MeshRenderer>()->material(); }

TEST(BattlefieldBase, GrowsUntilCapacityAndKeepsItsFractionWhileFull) {
    Battle b;
    b.load(Board().base({.node = 1, .garrison = 4, .capacity = 5, .production = 1}));
    baseManager& base = b.base(1);
    // At a production of 1, 30 frames grow half a unit.
    b.frames(30);
    EXPECT_EQ(base.baseCurrentPopulation, 4);
    const float halfway = base.breedFactor;
    EXPECT_NEAR(halfway, 0.5f, 0.02f);

    base.baseCurrentPopulation = 7; // a reinforcement may go past the capacity
    b.frames(60);
    EXPECT_EQ(base.baseCurrentPopulation, 7);
    // Exact equality, because a full base leaves the fraction untouched instead of growing and
    // trimming it.
    EXPECT_EQ(base.breedFactor, halfway);

    base.baseCurrentPopulation = 3; // below it again: growth picks up from the kept fraction
    // 29 frames take the kept 0.5 to about 0.98, just short of a unit; the three after that carry
    // it past 1.
    b.frames(29);
    EXPECT_EQ(base.baseCurrentPopulation, 3);
    b.frames(3);
    EXPECT_EQ(base.baseCurrentPopulation, 4);
    EXPECT_LT(base.breedFactor, 0.05f); // the overshoot is dropped
}

TEST(BattlefieldBase, GrowsALittleUnderOneUnitASecondOnlyWhileTheMatchRuns) {
    Battle b;
    b.load(Board()
               .base({.node = 1, .at = {-4, 0}, .garrison = 0, .production = 1})
               .base({.node = 2, .side = "enemy", .at = {0, 0}, .garrison = 0, .production = 1.7f})
               .base({.node = 3, .side = "neutral", .at = {4, 0}, .garrison = 0, .production = 1}));
    b.seconds(10);
    // A unit takes slightly more than 60 frames, as what is left over is dropped each time, so the
    // tenth is still growing after 600.
    EXPECT_EQ(b.base(1).baseCurrentPopulation, 9);
    // At 1.7 a second 35 frames reach only 0.99, so a unit takes 36, and 600 / 36 gives 16 where
    // the bare rate would give 17.
    EXPECT_EQ(b.base(2).baseCurrentPopulation, 16);
    // A neutral base does not grow, though its production is 1 as well.
    EXPECT_EQ(b.base(3).baseCurrentPopulation, 0);

    // The end of the match stops growth on both sides, and the garrisons stay as they were.
    b.rt().shared<gameManager>().GameIsFinished = true;
    b.seconds(5);
    EXPECT_EQ(b.base(1).baseCurrentPopulation, 9);
    EXPECT_EQ(b.base(2).baseCurrentPopulation, 16);
}

TEST(BattlefieldBase, SizeFollowsTheCapacityBand) {
    struct Case {
        int capacity;
        float correction;
        float baseScale; // 0: no band, the authored scale stays
        float counterScale;
    };
    // The bands are 1 to 30, 31 to 60, 61 to 100 and 101 to 1,000,000, each tried at both ends. 0
    // and 1,000,001 lie just outside them, and the last case repeats the first band with a
    // correction of 2.
    const Case cases[] = {{1, 1, 1.9f, 0.5f},         {30, 1, 1.9f, 0.5f},    {31, 1, 2.3f, 0.41f},
                          {60, 1, 2.3f, 0.41f},       {61, 1, 2.7f, 0.36f},   {100, 1, 2.7f, 0.36f},
                          {101, 1, 3.1f, 0.32f},      {1'000'000, 1, 3.1f, 0.32f}, {0, 1, 0, 1},
                          {1'000'001, 1, 0, 1},       {30, 2, 3.8f, 0.5f}};
    Board board;
    // The node number is the index of the case, which is how the checks find each base again. The
    // eleven bases stand 2 apart, from x = -10 to 10.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        board.base({.node = static_cast<int>(i), .at = {static_cast<float>(i) * 2.0f - 10.0f, 0},
                    .capacity = cases[i].capacity, .more = {{"baseScaleCorrection", cases[i].correction}}});
    Battle b;
    b.load(board);
    b.frames(1);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE("capacity " + std::to_string(c.capacity));
        const glm::vec3 scale = b.baseEntity(static_cast<int>(i)).transform().localScale();
        if (c.baseScale > 0) {
            // The correction multiplies all three axes: 1.9 becomes 3.8 and the height of 0.001
            // becomes 0.002. The counter's scale below does not take part in it.
            EXPECT_FLOAT_EQ(scale.x, c.baseScale);
            EXPECT_FLOAT_EQ(scale.y, 0.001f * c.correction);
            EXPECT_FLOAT_EQ(scale.z, c.baseScale);
        } else {
            EXPECT_EQ(scale, glm::vec3(1.0f));
        }
        EXPECT_EQ(b.base(static_cast<int>(i)).populationCounter->transform().localScale(), glm::vec3(c.counterScale));
    }
}

TEST(BattlefieldBase, ACorrectionWithoutABandCompoundsEveryFrame) {
    Battle b;
    b.load(Board().base({.node = 1, .capacity = 0, .more = {{"baseScaleCorrection", 2}}}));
    // No band sets the scale anew, so each frame multiplies what the last one left: 1, then 2,
    // then 4.
    b.frames(2);
    EXPECT_EQ(b.baseEntity(1).transform().localScale(), glm::vec3(4.0f));
}

TEST(BattlefieldBase, TakesTheLookOfItsSideTypeAndFortification) {
    struct Case {
        const char* side;
        const char* type;
        int fortification;
        const char* look;
    };
    // The look is named by side, type and level. Only levels 1 to 3 have looks of their own.
    const Case cases[] = {{"captured", "ground", 1, "captured-ground-1"},
                          {"captured", "aerial", 1, "captured-aerial-1"},
                          {"enemy", "ground", 2, "enemy-ground-2"},
                          {"outlander", "aerial", 3, "outlander-aerial-3"},
                          {"neutral", "ground", 3, "neutral-ground-3"},
                          {"enemy", "ground", 0, "enemy-ground-1"}, // other levels keep the type's first look
                          {"enemy", "aerial", 4, "enemy-aerial-1"}};
    Board board;
    for (std::size_t i = 0; i < std::size(cases); ++i)
        board.base({.node = static_cast<int>(i), .side = cases[i].side, .type = cases[i].type,
                    .at = {static_cast<float>(i) * 2.0f - 8.0f, 0}, .fortification = cases[i].fortification});
    Battle b;
    b.load(board);
    Assets& assets = b.rt().service<Assets>();
    // The test steps no frame before this, so the look has to be in place once the board is
    // loaded.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].look);
        const MeshRenderer& renderer = *b.baseEntity(static_cast<int>(i)).getComponent<MeshRenderer>();
        const std::string look = std::string("materials/") + cases[i].look + ".json";
        // Compares addresses, not contents: the base must use the very material that Assets hands
        // out for this path, not an equal copy.
        EXPECT_EQ(&renderer.sharedMaterial(), assets.load<Material>(look).get());
    }
}

TEST(BattlefieldBase, NamesItselfBySideAndTypeWithANumberUpTo999) {
    const std::pair<BasePlan, const char*> cases[] = {
        {{.node = 1, .side = "neutral", .type = "ground"}, "__NeutralGroundBase_"},
        {{.node = 2, .side = "neutral", .type = "aerial"}, "__NeutralAerialBase_"},
        {{.node = 3, .side = "captured", .type = "ground"}, "__PlayerGroundBase_"},
        {{.node = 4, .side = "captured", .type = "aerial"}, "__PlayerAerialBase_"},
        {{.node = 5, .side = "enemy", .type = "ground"}, "__EnemyGroundBase_"},
        {{.node = 6, .side = "enemy", .type = "aerial"}, "__EnemyAerialBase_"},
        {{.node = 7, .side = "outlander", .type = "ground"}, "__OutlanderGroundBase_"},
        {{.node = 8, .side = "outlander", .type = "aerial"}, "__OutlanderAerialBase_"}};
    Board board;
    for (const auto& [plan, prefix] : cases) {
        BasePlan placed = plan;
        // Spreads the bases from x = -7 to 7 so that no two share a place.
        placed.at = {static_cast<float>(plan.node) * 2.0f - 9.0f, 0};
        board.base(placed);
    }
    Battle b;
    b.load(board);
    for (const auto& [plan, prefix] : cases) {
        const std::string& name = b.baseEntity(plan.node).name();
        // regex_match covers the whole name, so nothing may follow the number, and the first digit
        // rules out 0 and leading zeros.
        EXPECT_TRUE(std::regex_match(name, std::regex(std::string(prefix) + "[1-9][0-9]{0,2}"))) << name;
    }
}

TEST(BattlefieldBase, NameNumbersCoverTheirWholeRangeAndNoMore) {
    Random random(7);
    for (const int highest : {kStartingBaseNumberMax, kConvoyNumberMax, kCapturedBaseNumberMax}) {
        SCOPED_TRACE(highest);
        // Both start at the opposite end of the range, so each end has to be drawn for the checks
        // to hold.
        int lowest = highest;
        int top = 1;
        // With 20 draws for each number, the chance of missing a given end is about e^-20, and the
        // fixed seed makes the outcome repeatable. A draw of 0 or of highest + 1 would fail the
        // equalities too.
        for (int i = 0; i < highest * 20; ++i) {
            const int n = drawNameNumber(random, highest);
            lowest = std::min(lowest, n);
            top = std::max(top, n);
        }
        EXPECT_EQ(lowest, 1);
        EXPECT_EQ(top, highest);
    }
}

TEST(BattlefieldBase, ThePlayerSeesOwnAndNeutralGarrisonsAndOthersOnlyAfterAnAttack) {
    Battle b;
    b.load(Board()
               .base({.node = 1, .at = {-4, 0}, .garrison = 12})
               .base({.node = 2, .side = "enemy", .at = {0, 0}, .garrison = 8})
               .base({.node = 3, .side = "neutral", .at = {4, 0}, .garrison = 5}));
    b.frames(1);
    EXPECT_TRUE(counterOf(b, 1).enabled());
    EXPECT_EQ(counterOf(b, 1).text, "12");
    // Only the enemy's counter is hidden; the neutral one shows its number like the player's own.
    EXPECT_FALSE(counterOf(b, 2).enabled());
    EXPECT_EQ(counterOf(b, 3).text, "5");

    baseManager& enemy = b.base(2);
    // Stands in for an attack, which asks for a glance at the garrison this way.
    enemy.showPopulationAfterAttack = true;
    b.frames(1);
    EXPECT_TRUE(counterOf(b, 2).enabled());
    EXPECT_EQ(counterOf(b, 2).text, "8");
    // The glance lasts 3 s from the first request. It is still there after about 2.9 s and gone
    // after 3.1, while a restart at 2 s would have kept it until 5.
    b.seconds(2);
    enemy.showPopulationAfterAttack = true; // a second attack does not lengthen the glance
    b.seconds(0.9);
    EXPECT_TRUE(counterOf(b, 2).enabled());
    b.seconds(0.2);
    EXPECT_FALSE(enemy.showPopulationAfterAttack);
    EXPECT_FALSE(counterOf(b, 2).enabled());
    EXPECT_TRUE(enemy.showPopulationAfterAttackFlag);
}

TEST(BattlefieldBase, ANegativeGarrisonIsShownAndKeptAsOne) {
    Battle b;
    b.load(Board().base({.node = 1, .garrison = 3}));
    b.base(1).baseCurrentPopulation = -4;
    b.frames(1);
    // The field itself is put right, not just the text, so later growth or losses count from 1.
    EXPECT_EQ(b.base(1).baseCurrentPopulation, 1);
    EXPECT_EQ(counterOf(b, 1).text, "1");
}

TEST(BattlefieldBase, SelectionTintsTheBaseAndShowsTheBubbleWhileHighlightsPulse) {
    Battle b;
    b.load(Board().base({.node = 1, .at = {-4, 0}, .garrison = 9}).base({.node = 2, .at = {4, 0}, .garrison = 9}));
    baseManager& base = b.base(1);
    Entity& bubble = *base.selectedUnitBubble.get();
    b.frames(1);
    EXPECT_FALSE(bubble.activeSelf());

    // A half selection lowers green to 0.5 and a double one to 0. The bubble shows
    // totalSelectedUnit, not the garrison of 9.
    base.isHalfSelected = true;
    base.totalSelectedUnit = 4;
    b.frames(1);
    EXPECT_FLOAT_EQ(lookOf(b, 1).color.g, 0.5f);
    EXPECT_TRUE(bubble.activeSelf());
    EXPECT_EQ(base.selectedUnitCounter->getComponent<TextMesh>()->text, "4");

    // The half selection is still set, so this also shows that the double one wins.
    base.isDoubleSelected = true;
    b.frames(1);
    EXPECT_FLOAT_EQ(lookOf(b, 1).color.g, 0.0f);

    base.isHalfSelected = base.isDoubleSelected = false;
    b.frames(1);
    EXPECT_EQ(lookOf(b, 1).color, (Color{1, 1, 1, 1}));
    EXPECT_FALSE(bubble.activeSelf());

    // The pulse is a 1.2 s triangle wave of the alpha between 0.5 and 1, on the game clock.
    b.base(2).isHighlighted = true;
    // 1.2 s are 72 frames. The alpha climbs from 0.5 to 1 over the first 36 and falls back over
    // the next 36; frame 81 is 9 frames into the second wave, so 0.5 + 0.5 * 9 / 36 = 0.625.
    const struct {
        int frame;
        float alpha;
    } pulse[] = {{18, 0.75f}, {36, 1.0f}, {54, 0.75f}, {72, 0.5f}, {81, 0.625f}};
    for (const auto& p : pulse) {
        // The table holds frame numbers counted from the start of the run, so only the difference
        // from the current frame is stepped.
        b.frames(p.frame - static_cast<int>(b.rt().time().frameCount()));
        SCOPED_TRACE(p.frame);
        EXPECT_NEAR(lookOf(b, 2).color.a, p.alpha, 1e-3f);
        // The other base is not highlighted and must stay opaque throughout.
        EXPECT_FLOAT_EQ(lookOf(b, 1).color.a, 1.0f);
    }
    // Each base tints its own copy; the shared look stays as authored.
    EXPECT_EQ(b.baseEntity(2).getComponent<MeshRenderer>()->sharedMaterial().color, (Color{1, 1, 1, 1}));
}

TEST(BattlefieldBase, PutsBackEveryFrameWhatOthersChangedOnItsCountersScaleAndLook) {
    Battle b;
    b.load(Board()
               .base({.node = 1, .at = {-4, 0}, .garrison = 12})
               .base({.node = 2, .side = "neutral", .at = {0, 0}, .garrison = 5})
               .base({.node = 3, .side = "enemy", .at = {4, 0}, .garrison = 8}));
    baseManager& own = b.base(1);
    own.isHalfSelected = true;
    own.totalSelectedUnit = 4;
    // Lets the base settle first, so the changes below meet values it has already written once.
    b.frames(2);
    TextMesh& selected = *own.selectedUnitCounter->getComponent<TextMesh>();

    counterOf(b, 1).text = "13"; // as long as the garrison's, so only the digits tell
    counterOf(b, 1).setEnabled(false);
    counterOf(b, 2).text = "";
    counterOf(b, 3).setEnabled(true);
    selected.text = "4 ";
    own.selectedUnitBubble->setActive(false);
    b.baseEntity(1).transform().setLocalScale(glm::vec3(5.0f));
    lookOf(b, 1).color = {0.2f, 0.3f, 0.4f, 0.6f};
    lookOf(b, 3).color.a = 0.1f;
    // One frame has to undo all of the changes above.
    b.frames(1);

    EXPECT_EQ(counterOf(b, 1).text, "12");
    EXPECT_TRUE(counterOf(b, 1).enabled());
    EXPECT_EQ(counterOf(b, 2).text, "5");
    EXPECT_FALSE(counterOf(b, 3).enabled());
    EXPECT_EQ(selected.text, "4");
    EXPECT_TRUE(own.selectedUnitBubble->activeSelf());
    // The plan's default capacity falls in the band from 61 to 100, hence 2.7 here and 0.36 for
    // the counter below.
    EXPECT_EQ(b.baseEntity(1).transform().localScale(), glm::vec3(2.7f, 0.001f, 2.7f));
    // The base writes only green, for the selection, and alpha, for the pulse. Red and blue keep
    // what was set from outside.
    EXPECT_EQ(lookOf(b, 1).color, (Color{0.2f, 0.5f, 0.4f, 1.0f}));
    EXPECT_FLOAT_EQ(lookOf(b, 3).color.a, 1.0f);

    own.populationCounter->transform().setLocalScale(glm::vec3(2.0f));
    own.isHalfSelected = false;
    b.frames(1);
    EXPECT_EQ(own.populationCounter->transform().localScale(), glm::vec3(0.36f));
    EXPECT_FALSE(own.selectedUnitBubble->activeSelf());

    // The counter inside the bubble is switched on by itself here, and the base turns it off again
    // on its own account.
    own.selectedUnitCounter->setActive(true);
    b.frames(1);
    EXPECT_FALSE(own.selectedUnitCounter->activeSelf());
}

TEST(BattlefieldBase, FollowsANewCapacityCorrectionCounterAndLook) {
    Battle b;
    b.load(Board()
               .base({.node = 1, .garrison = 12})
               .extra({{"name", "Spare"}, {"components", Json::array({{{"type", "TextMesh"}}})}}));
    baseManager& base = b.base(1);
    // Kept on to the end of the test, so the tint has to come back on the new look as well.
    base.isDoubleSelected = true;
    b.frames(2);

    // Moves the base from the band of its default capacity to the one from 1 to 30.
    base.baseCapacity = 20;
    b.frames(1);
    EXPECT_EQ(b.baseEntity(1).transform().localScale(), glm::vec3(1.9f, 0.001f, 1.9f));
    EXPECT_EQ(base.populationCounter->transform().localScale(), glm::vec3(0.5f));

    base.baseScaleCorrection = 2.0f;
    b.frames(1);
    // 1.9 times 2. Within a band the scale is worked out from the band's size each frame, so the
    // correction does not pile up.
    EXPECT_EQ(b.baseEntity(1).transform().localScale(), glm::vec3(3.8f, 0.002f, 3.8f));

    Entity& spare = *b.rt().scene().find("Spare");
    // Only the handle changes. The base must write both the text and the band's scale to the new
    // counter, even though its capacity stayed the same.
    base.populationCounter = &spare;
    base.baseCurrentPopulation = 7;
    b.frames(1);
    EXPECT_EQ(spare.getComponent<TextMesh>()->text, "7");
    EXPECT_EQ(spare.transform().localScale(), glm::vec3(0.5f));

    // A new shared look drops the tinted copy; the next frame tints a fresh one.
    base.applyMaterial(base.capturedBaseMeterial, 2);
    EXPECT_FALSE(b.baseEntity(1).getComponent<MeshRenderer>()->hasOwnMaterial());
    b.frames(1);
    // Still double selected, so the fresh copy has lost its green again.
    EXPECT_FLOAT_EQ(lookOf(b, 1).color.g, 0.0f);
    // The tint went into the copy alone; behind it stands the level 2 look that was just applied.
    EXPECT_EQ(&b.baseEntity(1).getComponent<MeshRenderer>()->sharedMaterial(),
              b.rt().service<Assets>().load<Material>("materials/captured-ground-2.json").get());
}

// Each call starts a routine that clears the bonus 2 s later, and a new call does not cancel the
// ones still running. The calls come at 0, 1 and 2.05 s.
TEST(BattlefieldBase, ASecondRetreatWithinTheBonusEndsWhenTheFirstOneDoes) {
    Battle b;
    b.load(Board().base({.node = 1}));
    baseManager& base = b.base(1);
    base.activateGoodRetreat();
    EXPECT_TRUE(base.goodRetreatBonus);
    b.seconds(1);
    base.activateGoodRetreat();
    // 1.95 s after the first call; the next step passes 2 s.
    b.seconds(0.95);
    EXPECT_TRUE(base.goodRetreatBonus);
    b.seconds(0.1);
    EXPECT_FALSE(base.goodRetreatBonus); // the first routine's end clears it
    base.activateGoodRetreat();
    // At 2.55 s only the routines of the second and third calls are left, due at 3 s and 4.05 s.
    b.seconds(0.5);
    EXPECT_TRUE(base.goodRetreatBonus);
    b.seconds(0.5); // the second routine of the earlier pair ends here, a second early
    EXPECT_FALSE(base.goodRetreatBonus);
}

} // namespace
} // namespace tf::test
