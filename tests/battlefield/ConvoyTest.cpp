// Tests of convoys on their way: routes, flights, speeds, sprites and arrival.
#include "Board.h"

#include "battlefield/SpriteSheet.h"
#include "battlefield/baseManager.h"
#include "opponents/gameManager.h"
#include "battlefield/globalTouchManager.h"
#include "battlefield/troopMover.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/Assets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace tf::test {
namespace {

// The bases lie 12 units apart on z = 0 while the route swings out to z = 3, so a convoy's z tells
// whether it follows the route. Returning by value copies the board out of the temporary that the
// chained calls refer to.
Board twoBases() {
    return Board()
        .base({.node = 1, .at = {-6, 0}, .garrison = 10, .reach = {2}, .routes = {"Route1to2"}})
        .base({.node = 2, .side = "enemy", .at = {6, 0}, .garrison = 4})
        .route({.from = 1, .to = 2, .points = {{-3, 3}, {3, 3}}});
}

TEST(BattlefieldConvoy, AnOrderedGroundConvoyDrivesItsRouteAndUnloadsAtItsLastPoint) {
    Battle b;
    b.load(twoBases());
    b.frames(1);
    b.tapBase(1);
    b.tapBase(2);
    ASSERT_EQ(b.convoys().size(), 1u);
    troopMover& convoy = *b.convoys().front();
    // The reference above is of no use once the convoy is destroyed; the handle can still be
    // asked.
    const EntityHandle handle = &convoy.entity();
    EXPECT_EQ(convoy.pathToFollow.get(), b.rt().scene().find("Route1to2"));

    // It waits 0.05 s, then turns towards the first point of the route.
    b.frames(2);
    EXPECT_EQ(convoy.entity().transform().position(), b.baseEntity(1).transform().position());
    b.seconds(1);
    ASSERT_EQ(convoy.waypoints.size(), 2u);
    EXPECT_EQ(convoy.targetwaypoint, 0);
    const glm::vec3 early = convoy.entity().transform().position();
    EXPECT_NEAR(early.y, 0.21f, 1e-6f);
    EXPECT_GT(early.z, 0.5f); // heading for (-3, 3), not straight at the enemy

    // The position is read before each frame because the convoy may be gone after it, so last ends
    // as the place where it was seen just before unloading. The cap of 1200 frames ends the loop
    // if the convoy does not arrive.
    glm::vec3 last = early;
    int frames = 0;
    while (handle.exists() && frames++ < 1200) {
        last = handle->transform().position();
        b.frames(1);
    }
    ASSERT_FALSE(handle.exists());
    // The route ends about 4.2 units short of the base at (6, 0), so reaching the last point is
    // what counts as arrival here, not nearness to the base.
    EXPECT_LT(glm::distance(last, glm::vec3(3.0f, 0.21f, 3.0f)), 0.15f); // unloaded at the route's end
    EXPECT_EQ(b.base(2).baseAlliance, baseSide::captured);
    // The single tap on base 1 selected half of its 10 units, so 5 attack the 4 defenders and 1 is
    // left to hold the base.
    EXPECT_EQ(b.base(2).baseCurrentPopulation, 1);
    EXPECT_EQ(b.rt().shared<gameManager>().baseCaptured, 1);
    EXPECT_EQ(b.rt().shared<gameManager>().unitDestroyed, 4);
}

TEST(BattlefieldConvoy, WithoutARouteAGroundConvoyDrivesStraight) {
    Battle b;
    b.load(twoBases());
    b.frames(1);
    troopMover& convoy = b.sendConvoy(b.positionOf(1), 2, troopSide::player, troopType::ground, 3);
    b.seconds(2);
    const glm::vec3 at = convoy.entity().transform().position();
    EXPECT_NEAR(at.z, 0.0f, 1e-4f);
    EXPECT_NEAR(at.x, -6.0f + (2.0f - 0.05f), 0.05f); // one unit a second after the settling wait
}

// The target is 12 units away. A radius of 100 covers it from the start, so only the settling wait
// passes. With 0.5 the convoy has 11.5 units to drive and arrives after about 11.55 s: present at
// 10 s, gone at 12 s. No distance is below -1, so that convoy is still there after 20 s.
TEST(BattlefieldConvoy, ArrivesWithinItsRadiusAndNeverWithANegativeOne) {
    const struct {
        float radius;
        double seconds; // long enough to arrive, or to have passed the target
        bool arrived;
    } cases[] = {{100.0f, 0.1, true}, {0.5f, 12.0, true}, {0.5f, 10.0, false}, {-1.0f, 20.0, false}};
    for (const auto& c : cases) {
        // Two cases share the radius 0.5, so the time is traced as well to tell them apart.
        SCOPED_TRACE(c.radius);
        SCOPED_TRACE(c.seconds);
        Battle b;
        b.load(twoBases());
        b.frames(1);
        troopMover& convoy = b.sendConvoy(b.positionOf(1), 2, troopSide::player, troopType::ground, 3);
        convoy.waypointRadius = c.radius;
        const EntityHandle handle = &convoy.entity();
        b.seconds(c.seconds);
        EXPECT_EQ(!handle.exists(), c.arrived);
    }
}

// The two waits add up: 0.05 + 1 = 1.05 s, which lies between the checks at 1.0 s and 1.1 s.
TEST(BattlefieldConvoy, AStartDelayHoldsTheConvoyBackAfterItSettles) {
    Battle b;
    b.load(twoBases());
    b.frames(1);
    troopMover& convoy = b.sendConvoy(b.positionOf(1), 2, troopSide::player, troopType::ground, 3);
    convoy.startDelay = 1.0f;
    b.seconds(1.0);
    EXPECT_FALSE(convoy.activeToMove);
    EXPECT_EQ(convoy.entity().transform().position(), b.positionOf(1));
    b.seconds(0.1);
    EXPECT_TRUE(convoy.activeToMove);
    EXPECT_NE(convoy.entity().transform().position(), b.positionOf(1));
}

TEST(BattlefieldConvoy, ARouteWithoutPointsLeavesTheConvoyStanding) {
    Battle b;
    // The route needs a name of its own, because the default for 1 to 2 is already taken by the
    // route of twoBases.
    b.load(twoBases().route({.from = 1, .to = 2, .name = "Empty"}));
    b.frames(1);
    troopMover& convoy = b.sendConvoy(b.positionOf(1), 2, troopSide::player, troopType::ground, 3);
    convoy.pathToFollow = b.rt().scene().find("Empty");
    b.seconds(3);
    EXPECT_TRUE(b.logged("No waypoints on " + convoy.entity().name()));
    // The mover switches itself off but its entity stays, and the target keeps its 4 units, so
    // nothing has been unloaded.
    EXPECT_FALSE(convoy.enabled());
    EXPECT_EQ(convoy.entity().transform().position(), b.baseEntity(1).transform().position());
    EXPECT_EQ(b.base(2).baseCurrentPopulation, 4);
}

TEST(BattlefieldConvoy, ConvoysAreJudgedByTheSideTheirTargetHoldsOnArrival) {
    struct Case {
        const char* what;
        troopSide convoy;
        baseSide targetAtStart;
        baseSide targetOnTheWay;
        baseSide targetAfter;
        int garrisonAfter;
    };
    const Case cases[] = {{"the player's convoy attacks its own base the enemy took", troopSide::player,
                           baseSide::captured, baseSide::enemy, baseSide::captured, 2},
                          {"the enemy's convoy reinforces a base the enemy took", troopSide::enemy,
                           baseSide::captured, baseSide::enemy, baseSide::enemy, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Battle b;
        b.load(Board().base({.node = 1, .at = {-2, 0}}).base({.node = 2, .at = {2, 0}, .garrison = 4}));
        // Writing the side directly changes hands without a fight and leaves the garrison at 4.
        b.base(2).baseAlliance = c.targetAtStart;
        b.frames(1);
        b.sendConvoy(b.positionOf(1), 2, c.convoy, troopType::ground, 6);
        // The bases are 4 units apart, so after one second the convoy is still on its way when the
        // side changes.
        b.seconds(1);
        b.base(2).baseAlliance = c.targetOnTheWay;
        b.seconds(4);
        EXPECT_TRUE(b.convoys().empty());
        EXPECT_EQ(b.base(2).baseAlliance, c.targetAfter);
        // The player's 6 against 4 leave 2, and the enemy's 6 join 4 to make 10. Judged by the
        // side at departure, the two results would be the other way round.
        EXPECT_EQ(b.base(2).baseCurrentPopulation, c.garrisonAfter);
    }
}

// An attack drops the selection whether the base holds (3 against 10) or falls (30 against 10),
// but only when that base was also the last thing tapped.
TEST(BattlefieldConvoy, AnAttackOnTheLastTappedBaseClearsTheSelection) {
    struct Case {
        const char* what;
        bool tapRockAfterSelecting;
        int power;
        bool selectionCleared;
    };
    for (const Case& c : {Case{"the base holds", false, 3, true}, Case{"the base falls", false, 30, true},
                          Case{"the selected base was not tapped last", true, 3, false}}) {
        SCOPED_TRACE(c.what);
        Battle b;
        b.load(Board()
                   .base({.node = 1, .at = {-4, 0}, .garrison = 10})
                   .base({.node = 2, .side = "enemy", .at = {4, 0}})
                   .extra(Json::parse(R"({"name": "Rock", "transform": {"position": [0, 0, 6]},
                                         "components": [{"type": "BoxCollider"}]})")));
        b.frames(1);
        b.tapBase(1);
        // A tap on something that is not a base replaces the last tapped entity yet leaves base 1
        // selected, which the assertion below confirms before the attack begins.
        if (c.tapRockAfterSelecting) b.tapEntity("Rock");
        ASSERT_TRUE(b.base(1).isHalfSelected);
        b.sendConvoy(b.positionOf(1) + glm::vec3(0.05f, 0, 0), 1, troopSide::enemy, troopType::ground, c.power);
        b.frames(10);
        EXPECT_EQ(!b.base(1).isHalfSelected, c.selectionCleared);
        EXPECT_EQ(!b.rt().shared<globalTouchManager>().selectedBase, c.selectionCleared);
        if (c.power == 30) {
            EXPECT_FALSE(b.base(1).selectedUnitBubble->activeSelf());
        }
    }
}

TEST(BattlefieldConvoy, AConvoyWithNothingToCarryIsRemoved) {
    Battle b;
    b.load(twoBases());
    b.frames(1);
    // Starts 6 units from its target, so vanishing within two frames cannot be an arrival.
    troopMover& convoy = b.sendConvoy({0, 0.21f, 0}, 2, troopSide::player, troopType::ground, 0);
    const EntityHandle handle = &convoy.entity();
    b.frames(2);
    EXPECT_FALSE(handle.exists());
}

TEST(BattlefieldConvoy, LooksFollowTypeAndSide) {
    struct Case {
        troopSide side;
        troopType type;
        const char* sheet;
        float scale;
        Color tint;
    };
    const char* groundSheet = "materials/ground-sheet.json";
    const char* aerialSheet = "materials/aerial-sheet.json";
    const Case cases[] = {{troopSide::player, troopType::ground, groundSheet, 1.15f, {0.5f, 0.5f, 0.5f, 1}},
                          {troopSide::enemy, troopType::aerial, aerialSheet, 0.85f, {1, 0, 0, 1}},
                          {troopSide::outlander, troopType::ground, groundSheet, 1.15f, {1, 0.6f, 0, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet);
        Battle b;
        b.load(twoBases());
        b.frames(1);
        // Far enough from the target to be still driving when its parts are inspected.
        troopMover& convoy = b.sendConvoy({0, 0.21f, -3}, 2, c.side, c.type, 5);
        b.frames(4);
        Entity& body = *convoy.troopBody.get();
        const MeshRenderer& renderer = *body.getComponent<MeshRenderer>();
        // The sheet depends on the type alone and is shared between sides; the side's colour shows
        // only in the drawn material, so the shared asset must stay untinted.
        EXPECT_EQ(&renderer.sharedMaterial(), b.rt().service<Assets>().load<Material>(c.sheet).get());
        EXPECT_EQ(renderer.drawnMaterial().color, c.tint);
        EXPECT_FLOAT_EQ(body.transform().localScale().x, c.scale);
        const bool ground = c.type == troopType::ground;
        EXPECT_EQ(convoy.smokeFX->activeSelf(), ground);
        EXPECT_EQ(convoy.trailFX_L->activeSelf(), !ground);
        EXPECT_EQ(convoy.trailFX_R->activeSelf(), !ground);
        EXPECT_EQ(convoy.troopNumberIndicator->getComponent<TextMesh>()->text, "5");
    }
}

// The text must follow both the number and the indicator. A mover that remembered only the last
// number written would miss the swaps below.
TEST(BattlefieldConvoy, ShowsItsPowerOnWhicheverIndicatorItHasNow) {
    Battle b;
    b.load(twoBases());
    b.frames(1);
    troopMover& convoy = b.sendConvoy({0, 0.21f, -3}, 2, troopSide::player, troopType::aerial, 5);
    b.frames(4);
    TextMesh& first = *convoy.troopNumberIndicator->getComponent<TextMesh>();
    EXPECT_EQ(first.text, "5");

    convoy.troopPower = 12;
    b.frames(1);
    EXPECT_EQ(first.text, "12");

    Entity& spare = b.rt().scene().createEntity("Spare");
    TextMesh& second = spare.addComponent<TextMesh>();
    // The power stays at 12 here, so the new indicator must be filled although the number has not
    // changed.
    convoy.troopNumberIndicator = &spare;
    b.frames(1);
    EXPECT_EQ(second.text, "12");

    convoy.troopNumberIndicator = first.entity().handle(); // back to the first: it shows 12 already
    convoy.troopPower = 3;
    b.frames(1);
    EXPECT_EQ(first.text, "3");
    // The spare is no longer the indicator, so it keeps its old text.
    EXPECT_EQ(second.text, "12");
}

TEST(BattlefieldConvoy, TheSpriteFrameFollowsTheHeadingInTenDegreeSteps) {
    struct Case {
        float yaw;
        int index;
        glm::vec2 offset;
    };
    const float sixth = 1.0f / 6.0f;
    // The index is the ten-degree step plus one, wrapping at 36. Columns run from the left and
    // rows from the top, while the offset's y counts from the bottom: 95 degrees is step 9, index
    // 10, column 4 of row 1, so the offset is (4/6, (5 - 1)/6). At 350 degrees step 35 wraps to
    // index 0.
    const Case cases[] = {{0.0f, 1, {sixth, 5 * sixth}},      {9.99f, 1, {sixth, 5 * sixth}},
                          {10.0f, 2, {2 * sixth, 5 * sixth}}, {95.0f, 10, {4 * sixth, 4 * sixth}},
                          {180.0f, 19, {sixth, 2 * sixth}},   {349.9f, 35, {5 * sixth, 0}},
                          {350.0f, 0, {0, 5 * sixth}},        {359.9f, 0, {0, 5 * sixth}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaw);
        const SpriteFrame frame = spriteFrameForYaw(c.yaw, 6, 6);
        EXPECT_EQ(frame.index, c.index);
        EXPECT_EQ(frame.size, glm::vec2(sixth));
        EXPECT_NEAR(frame.offset.x, c.offset.x, 1e-6f);
        EXPECT_NEAR(frame.offset.y, c.offset.y, 1e-6f);
    }
}

// Steps here count from 0 and are one less than the sprite index, before wrapping. The cases come
// from three sources: a sweep in hundredths of a degree, the stored edges with their neighbouring
// floats, and directions on or beside the axes.
TEST(BattlefieldConvoy, TheFrameOfADirectionIsTheStepItsYawLiesIn) {
    struct Case {
        glm::vec2 direction;
        int steps;
    };
    std::vector<Case> cases;
    // A fine sweep round the compass, never within 0.003 degrees of an edge: the yaw's tenth.
    for (int hundredths = 0; hundredths < 36000; ++hundredths) {
        // Worked in long double so that the expected step does not depend on the float rounding
        // under test.
        const long double yaw = hundredths / 100.0L + 0.0037L;
        const long double turn = yaw * std::numbers::pi_v<long double> / 180.0L;
        // Yaw is measured from +z toward +x, so the sine is x and the cosine is z. At 95.0037
        // degrees the step is 9.
        cases.push_back({{static_cast<float>(std::sin(turn)), static_cast<float>(std::cos(turn))},
                         static_cast<int>(yaw / 10.0L)});
    }
    // Each edge as the sheet holds it begins its step; the next floats either side lie on the
    // side their turn takes them (more x turns toward +x where z is positive).
    for (int edge = 0; edge < sheet::kSteps; ++edge) {
        const glm::vec2 on = sheet::kStepEdges[static_cast<std::size_t>(edge)];
        cases.push_back({on, edge});
        for (const float side : {-1.0f, 1.0f}) {
            glm::vec2 d = on;
            // Two floats away on either side, starting from the edge itself.
            for (int nudge = 0; nudge < 2; ++nudge) {
                d.x = std::nextafter(d.x, d.x + side);
                const bool turnedOn = (side > 0.0f) == (on.y > 0.0f);
                // Adding kSteps - 1 steps back one without going negative: turning back from edge
                // 0 lands in step 35.
                cases.push_back({d, turnedOn ? edge : (edge + sheet::kSteps - 1) % sheet::kSteps});
            }
        }
    }
    // Along the axes and a hair off them, as a smoothed heading settles on an axis. The edges at
    // 90, 180 and 270 degrees sit a little short of the axis, as the floats nearest them do.
    const float hair = std::numeric_limits<float>::denorm_min();
    const Case axes[] = {{{0, 1}, 0},      {{hair, 1}, 0},   {{-hair, 1}, 35},  {{1, 0}, 9},
                         {{1, -hair}, 9},  {{1, hair}, 9},   {{0, -1}, 18},     {{-hair, -1}, 18},
                         {{hair, -1}, 18}, {{-1, 0}, 27},    {{-1, hair}, 27},  {{-1, -hair}, 27}};
    cases.insert(cases.end(), std::begin(axes), std::end(axes));
    // Lengths that are powers of two keep each direction exactly, unless a hair is lost below
    // the smallest float.
    for (const float length : {0x1p-13f, 1.0f, 0x1p11f})
        for (const Case& c : cases) {
            const glm::vec2 v = c.direction * length;
            // The smallest float times 0x1p-13f rounds to zero, and dividing back does not restore
            // it. Such a case now points along the axis itself, where another step may be right,
            // so it is skipped.
            if (v / length != c.direction) continue;
            // An assertion ends the test at the first mismatch, which spares the log in a loop of
            // about 108,000 checks.
            ASSERT_EQ(yawStepsOfDirection(v.x, v.y), c.steps) << v.x << ", " << v.y;
            // The cheap test on the ground agrees, edges and all.
            ASSERT_TRUE(headingWithinStep({v.x, 0.0f, v.y}, c.steps)) << v.x << ", " << v.y;
            // The steps on both sides must be refused, or a convoy that crosses an edge would keep
            // its old frame. For step 0 these are 35 and 1.
            for (const int step : {(c.steps + 35) % 36, (c.steps + 1) % 36})
                ASSERT_FALSE(headingWithinStep({v.x, 0.0f, v.y}, step)) << v.x << ", " << v.y << " step " << step;
        }
}

// True means the heading surely lies in the step; false means only that the cheap test cannot
// confirm it. The steep and the short vector have the same 45 degree yaw as the accepted one and
// are still refused.
TEST(BattlefieldConvoy, AHeadingFarFromLevelOrTooShortIsLeftToTheExactRule) {
    // Inside step 4 (40 to 50 degrees) on the ground, but too steep, or too short, to decide cheaply.
    const glm::vec3 ground(0.7f, 0.0f, 0.7f);
    EXPECT_TRUE(headingWithinStep(ground, 4));
    EXPECT_FALSE(headingWithinStep(ground + glm::vec3(0.0f, 1.0f, 0.0f), 4));
    EXPECT_FALSE(headingWithinStep(ground * 1e-7f, 4));
    EXPECT_FALSE(headingWithinStep(ground, -1)); // nothing shown yet
}

TEST(BattlefieldConvoy, AMovingConvoyShowsTheFrameOfItsHeading) {
    Battle b;
    b.load(Board().base({.node = 1, .at = {5, -5}}));
    b.frames(1);
    // From the origin to (5, -5) is about 7.1 units, so the convoy is still driving after two
    // seconds.
    troopMover& convoy = b.sendConvoy({0, 0.21f, 0}, 1, troopSide::enemy, troopType::ground, 5);
    b.seconds(2); // long enough for the smoothed heading to settle on 135 degrees
    // Yaw 135 is step 13, so index 14: column 14 % 6 = 2 and row 14 / 6 = 2. Counted from the
    // bottom, the offset's y is (5 - 2) / 6 = 0.5.
    EXPECT_EQ(convoy.index, 14);
    EXPECT_EQ(convoy.uIndex, 2.0f);
    EXPECT_EQ(convoy.vIndex, 2.0f);
    const glm::vec2 shown = convoy.troopBody->getComponent<MeshRenderer>()->drawnMaterial().textureOffset("_MainTex");
    EXPECT_NEAR(shown.x, 2.0f / 6.0f, 1e-6f);
    EXPECT_NEAR(shown.y, 0.5f, 1e-6f);
}

} // namespace
} // namespace tf::test
