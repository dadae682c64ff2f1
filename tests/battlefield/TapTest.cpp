// Tests of the player's taps: selections, halves and wholes, orders and reach.
#include "Board.h"

#include "battlefield/baseManager.h"
#include "opponents/gameManager.h"
#include "battlefield/globalTouchManager.h"
#include "battlefield/troopMover.h"

#include <gtest/gtest.h>

#include <regex>

namespace tf::test {
namespace {

// Player's ground base 1 reaches 2 to 5 but not 6; base 4 is the player's air base.
Board field(int garrison = 10) {
    // Bases 1, 4 and 6 name no side and belong to the player. Base 6 is the one own base that base
    // 1 cannot reach, which the refusal and hold tests need.
    return Board()
        .base({.node = 1, .at = {-6, 0}, .garrison = garrison, .reach = {2, 3, 4, 5}})
        .base({.node = 2, .side = "enemy", .at = {0, 0}})
        .base({.node = 3, .side = "neutral", .at = {6, 0}})
        .base({.node = 4, .type = "aerial", .at = {-6, 6}, .garrison = garrison})
        .base({.node = 5, .side = "outlander", .at = {0, 6}})
        .base({.node = 6, .at = {6, 6}});
}

globalTouchManager::Statics& selection(Battle& b) { return b.rt().shared<globalTouchManager>(); }
Entity& ring(Battle& b) { return *b.rt().scene().find("Ring"); }
// Where the ring rests while it marks no base. Tests compare with it exactly, so it has to match
// the scene's own value.
const glm::vec3 kParked{-12.0f, 0.19f, 10.0f};

// The id is the same each time, so a "began" and a later "ended" belong to one finger.
Json touch(const char* phase, glm::vec2 at) {
    return {{"touch", {{"id", 0}, {"phase", phase}, {"pos", {at.x, at.y}}}}};
}
Json mouse(const char* action, glm::vec2 at) { return {{action, {at.x, at.y}}}; }

// Asks for nodes 1 to 6 by number, so it works only on the board from field().
void expectNothingSelected(Battle& b) {
    EXPECT_FALSE(selection(b).selectedBase);
    EXPECT_EQ(selection(b).selectionLevel, 0);
    for (int node = 1; node <= 6; ++node) {
        SCOPED_TRACE(node);
        EXPECT_FALSE(b.base(node).isHalfSelected);
        EXPECT_FALSE(b.base(node).isDoubleSelected);
        EXPECT_FALSE(b.base(node).isHighlighted);
    }
}

TEST(BattlefieldTaps, AHeldTouchDoesNothingUntilTheFingerLifts) {
    Battle b;
    b.load(field());
    b.frames(1);
    const glm::vec2 at = b.screenPointOf(1);
    b.input(touch("began", at));
    b.frames(2);
    expectNothingSelected(b);
    EXPECT_EQ(ring(b).transform().position(), kParked);

    b.input(touch("ended", at));
    baseManager& base = b.base(1);
    EXPECT_TRUE(base.isHalfSelected);
    // Half of the garrison of 10.
    EXPECT_EQ(base.totalSelectedUnit, 5);
    EXPECT_EQ(selection(b).selectedBase.get(), &b.baseEntity(1));
    EXPECT_EQ(selection(b).selectionLevel, 1);
    // Highlighting goes by reach alone: the four bases belong to the enemy, to nobody, to the
    // player and to the outlander.
    for (int node : {2, 3, 4, 5}) EXPECT_TRUE(b.base(node).isHighlighted) << node;
    EXPECT_FALSE(b.base(6).isHighlighted);
    EXPECT_FALSE(b.base(1).isHighlighted);

    // The ring lies under the base, widened and flattened to its size.
    const glm::vec3 basePosition = b.baseEntity(1).transform().position();
    EXPECT_EQ(ring(b).transform().position(), basePosition - glm::vec3(0.0f, 0.05f, 0.35f));
    const glm::vec3 ringScale = ring(b).transform().localScale();
    // The ring comes out 3.51 wide and 1.62 deep, an ellipse rather than a circle.
    EXPECT_FLOAT_EQ(ringScale.x, 2.7f * 1.3f);
    EXPECT_FLOAT_EQ(ringScale.y, 0.02f);
    EXPECT_FLOAT_EQ(ringScale.z, 2.7f * 0.6f);
    EXPECT_EQ(selection(b).selectionCircleTarget.get(), &b.baseEntity(1));
    // The number at the end is matched by pattern, as anything from 0.0 up to just under 0.1,
    // because its exact digits are not fixed here.
    EXPECT_TRUE(b.loggedMatching("Tapped base name: " + b.baseEntity(1).name() + " - 0\\.0[0-9]+"));
}

TEST(BattlefieldTaps, AMouseClickCountsWhenTheButtonGoesDown) {
    Battle b;
    b.load(field());
    b.frames(1);
    const glm::vec2 at = b.screenPointOf(1);
    b.input(mouse("mouseDown", at));
    EXPECT_TRUE(b.base(1).isHalfSelected);
    // If the release counted as well, it would be a second tap on the same base and would raise
    // the selection to level 2.
    b.input(mouse("mouseUp", at));
    EXPECT_FALSE(b.base(1).isDoubleSelected);
    EXPECT_EQ(selection(b).selectionLevel, 1);
}

TEST(BattlefieldTaps, TappingTheSelectedBaseAgainTakesTheWholeGarrisonOfThatMoment) {
    Battle b;
    b.load(field());
    b.frames(1);
    b.tapBase(1);
    EXPECT_EQ(b.base(1).totalSelectedUnit, 5);
    b.tapBase(1);
    EXPECT_TRUE(b.base(1).isHalfSelected);
    EXPECT_TRUE(b.base(1).isDoubleSelected);
    EXPECT_EQ(b.base(1).totalSelectedUnit, 10);
    EXPECT_EQ(selection(b).selectionLevel, 2);
    // A third tap keeps level 2 but reads the garrison afresh, so the total follows it from 10 to
    // 14.
    b.base(1).baseCurrentPopulation = 14;
    b.tapBase(1);
    EXPECT_EQ(b.base(1).totalSelectedUnit, 14);
}

TEST(BattlefieldTaps, WithNothingSelectedOnlyOwnBasesSelectAndOnlySidedBasesTakeTheRing) {
    struct Case {
        const char* what;
        int node; // 0: the deactivator
        bool ringMoves;
    };
    for (const Case& c : {Case{"enemy", 2, true}, Case{"outlander", 5, true}, Case{"neutral", 3, false},
                          Case{"deactivator", 0, false}}) {
        SCOPED_TRACE(c.what);
        Battle b;
        b.load(field());
        b.frames(1);
        if (c.node)
            b.tapBase(c.node);
        else
            b.tapEntity("Deactivator");
        // None of the four taps may select anything, yet each is recorded as the last object
        // tapped. The ring follows its own rule and moves for enemy and outlander bases only.
        expectNothingSelected(b);
        Entity& tapped = c.node ? b.baseEntity(c.node) : *b.rt().scene().find("Deactivator");
        EXPECT_EQ(selection(b).objectTapped.get(), &tapped);
        EXPECT_EQ(ring(b).transform().position() != kParked, c.ringMoves);
    }
}

TEST(BattlefieldTaps, TheDeactivatorIsTheFirstLastTappedAndClearsASelection) {
    Battle b;
    b.load(field());
    Entity& deactivator = *b.rt().scene().find("Deactivator");
    // Checked before any frame has run, so loading alone has to put the Deactivator here.
    EXPECT_EQ(selection(b).objectTapped.get(), &deactivator);
    EXPECT_TRUE(selection(b).tapEnabled);
    b.frames(1);
    b.tapBase(1);
    b.tapEntity("Deactivator");
    expectNothingSelected(b);
    EXPECT_EQ(ring(b).transform().position(), kParked);
    EXPECT_FALSE(selection(b).selectionCircleTarget);
    EXPECT_TRUE(b.logged("Deselected all bases !"));

    // A tap on empty ground changes nothing but what was hit last: here nothing was.
    b.tapBase(1);
    // Nothing lies under this screen point, so both the selection and the last tapped object stay
    // with base 1.
    b.input({{"tap", {640, 700}}});
    EXPECT_TRUE(b.base(1).isHalfSelected);
    EXPECT_EQ(selection(b).objectTapped.get(), &b.baseEntity(1));
}

TEST(BattlefieldTaps, OrdersGoToAnyBaseInReachAndAnyBaseAtAllFromTheAir) {
    struct Case {
        int from;
        int to;
        bool sent;
    };
    const Case cases[] = {{1, 4, true}, {1, 3, true}, {1, 2, true}, {1, 5, true}, {1, 6, false},
                          {4, 1, true}, {4, 3, true}, {4, 2, true}, {4, 5, true}, {4, 6, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        Battle b;
        b.load(field());
        b.frames(1);
        b.base(4).nodesInReach.clear(); // proves that air bases skip the reach check
        b.tapBase(c.from);
        b.tapBase(c.to);
        const std::vector<troopMover*> convoys = b.convoys();
        if (!c.sent) {
            EXPECT_TRUE(convoys.empty());
            EXPECT_TRUE(b.logged("There is no way!"));
            expectNothingSelected(b);
            EXPECT_EQ(b.base(c.from).baseCurrentPopulation, 10);
            continue;
        }
        ASSERT_EQ(convoys.size(), 1u);
        const troopMover& convoy = *convoys.front();
        const bool aerial = c.from == 4;
        EXPECT_TRUE(b.logged("troops created"));
        EXPECT_EQ(convoy.destination.get(), &b.baseEntity(c.to));
        EXPECT_EQ(convoy.startPoint.get(), &b.baseEntity(c.from));
        EXPECT_EQ(convoy.troopAlliance, troopSide::player);
        EXPECT_EQ(convoy.troopPower, 5);
        EXPECT_EQ(convoy.troopAppliance, aerial ? troopType::aerial : troopType::ground);
        EXPECT_EQ(convoy.speed, aerial ? 2.0f : 1.0f);
        EXPECT_FALSE(convoy.pathToFollow); // no routes on this board: straight
        EXPECT_TRUE(std::regex_match(convoy.entity().name(),
                                     std::regex(aerial ? "PlayerAerialTroop_[0-9]+" : "PlayerGroundTroop_[0-9]+")));
        EXPECT_EQ(convoy.entity().transform().position(), b.baseEntity(c.from).transform().position());
        EXPECT_EQ(b.base(c.from).baseCurrentPopulation, 5);
        EXPECT_FALSE(b.base(c.from).canCreateTroops);
        // The order spends the selection at once; its marks clear after the 0.02 s hold.
        EXPECT_FALSE(selection(b).selectedBase);
        EXPECT_TRUE(b.base(c.from).isHalfSelected);
        b.frames(2);
        expectNothingSelected(b);
    }
}

TEST(BattlefieldTaps, AHalfSelectionOfOneSendsNothing) {
    Battle b;
    b.load(field(1));
    b.frames(1);
    b.tapBase(1);
    // Integer halving turns a garrison of 1 into 0 selected units. The base still counts as
    // selected, so the next tap is an order, and that order is turned down for lack of troops.
    EXPECT_EQ(b.base(1).totalSelectedUnit, 0);
    b.tapBase(2);
    EXPECT_TRUE(b.logged("there is no troop in the base. please wait a little ;)"));
    EXPECT_TRUE(b.convoys().empty());
    EXPECT_EQ(b.base(1).baseCurrentPopulation, 1);
    b.frames(2);
    expectNothingSelected(b);
}

TEST(BattlefieldTaps, TheNumberSentIsTheOneFixedAtSelectionButNeverMoreThanTheBaseHolds) {
    struct Case {
        bool whole;
        int garrisonAtOrder;
        int sent;
        int left;
        bool retreatBonus;
    };
    for (const Case& c : {Case{false, 3, 3, 0, true}, Case{false, 8, 5, 3, false}, Case{true, 12, 10, 2, false},
                          Case{true, 10, 10, 0, true}}) {
        SCOPED_TRACE(std::to_string(c.garrisonAtOrder));
        Battle b;
        b.load(field());
        b.frames(1);
        b.tapBase(1);
        if (c.whole) b.tapBase(1);
        b.base(1).baseCurrentPopulation = c.garrisonAtOrder;
        b.tapBase(2);
        ASSERT_EQ(b.convoys().size(), 1u);
        EXPECT_EQ(b.convoys().front()->troopPower, c.sent);
        EXPECT_EQ(b.base(1).baseCurrentPopulation, c.left);
        EXPECT_EQ(b.base(1).goodRetreatBonus, c.retreatBonus);
    }
}

TEST(BattlefieldTaps, OneSelectionGivesOneOrderHoweverFastTheNextTapComes) {
    Battle b;
    b.load(field(20));
    b.frames(1);
    b.tapBase(1); // half: 10 of the 20
    b.tapBase(2); // the order
    b.tapBase(3); // the next frame, inside the order's hold: nothing is selected any more
    b.frames(2);
    ASSERT_EQ(b.convoys().size(), 1u);
    EXPECT_EQ(b.convoys().front()->troopPower, 10);
    EXPECT_EQ(b.convoys().front()->destination.get(), &b.baseEntity(2));
    EXPECT_EQ(b.base(1).baseCurrentPopulation, 10);
    expectNothingSelected(b);
}

TEST(BattlefieldTaps, ASelectionMadeWhileAnOrderIsHeldIsUndoneWithIt) {
    Battle b;
    // Two such frames take 0.017 s and stay within the hold; a third brings it to 0.025 s and ends
    // it.
    b.frameTime = 1.0f / 120.0f; // short frames fit two taps into the 0.02 s hold of an order
    b.load(field());
    b.frames(1);
    b.tapBase(1);
    b.tapBase(2);
    // Drops base 1 first. Without this, the tap on base 6 would be an order from base 1, not a
    // selection.
    b.tapEntity("Deactivator");
    b.tapBase(6);
    EXPECT_TRUE(b.base(6).isHalfSelected);
    // The clearing that the order scheduled still happens, and it clears whatever is selected by
    // then, here base 6.
    b.frames(1);
    expectNothingSelected(b);
    EXPECT_EQ(b.convoys().size(), 1u);
}

TEST(BattlefieldTaps, TapsAreIgnoredOnceTheMatchIsFinished) {
    Battle b;
    b.load(field());
    b.frames(1);
    b.rt().shared<gameManager>().GameIsFinished = true;
    b.tapBase(1);
    expectNothingSelected(b);
    // The tap is dropped before it is even recorded, so the object from loading is still the last
    // one tapped.
    EXPECT_EQ(selection(b).objectTapped.get(), b.rt().scene().find("Deactivator"));
}

} // namespace
} // namespace tf::test
