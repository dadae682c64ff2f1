// Tests of the ambient effects: clouds, scan line, sprite sheets and timed removal.
#include "opponents/AnimatedTextureUV.h"
#include "opponents/CloudMover.h"
#include "opponents/FXCreator.h"
#include "platform/core/Entity.h"
#include "platform/render/MeshRenderer.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tf::test {
namespace {

Json spawner(bool enabled, float chance, float delay) {
    return {{"entities",
             {{{"name", "Clouds"},
               {"components",
                {{{"type", "FXCreator"},
                  {"cloudFX", {"templates/CloudFX.json"}},
                  {"cloudFxCreationChance", chance},
                  {"canCreateCloud", enabled},
                  {"cloudCreationDelay", delay}}}}}}}};
}

std::size_t cloudCount(TestRuntime& t) { return t->scene().findAll("CloudFX").size(); }

// Steps frame by frame until a cloud exists. If none comes, the result is the limit or slightly
// more, so callers need an upper check well below the limit.
double secondsUntilACloud(TestRuntime& t, double limit) {
    while (cloudCount(t) == 0 && t->time().levelTime() < limit) t.frames(1);
    return t->time().levelTime();
}

TEST(Clouds, AnEnabledSpawnerSendsOneCloudPerStretchedDelayFromEitherSide) {
    TestRuntime t;
    // A chance of 1 is never beaten, so the scene's own switch decides.
    t.loadInline(spawner(true, 1.0f, 10.0f));
    t.frames(1);
    ASSERT_EQ(cloudCount(t), 1u);
    const Entity& first = *t->scene().find("CloudFX");
    const glm::vec3 at = first.transform().position();
    EXPECT_EQ(std::abs(at.x), 15.0f);
    EXPECT_FLOAT_EQ(at.y, 0.6f);
    // The side decides the lane as well: clouds from +15 start at z -3.5, those from -15 at z -3.
    EXPECT_FLOAT_EQ(at.z, at.x > 0 ? -3.5f : -3.0f);
    EXPECT_NEAR(first.transform().forward().z, -1.0f, 1e-5f); // turned half round

    t.frames(710); // 11.85 s: the next one is due after 10 x 1.2 s
    EXPECT_EQ(cloudCount(t), 1u);
    // This brings the total to 731 frames, about 12.2 s. Even at the top speed of 11 the first
    // cloud has drifted only some 13 of its 40 units, so it is still there to be counted.
    t.frames(20);
    EXPECT_EQ(cloudCount(t), 2u);
}

TEST(Clouds, AStartThatBeatsTheChanceWaitsThenPicksAWholeDelay) {
    TestRuntime t;
    // Every draw beats a negative chance: the authored switch is overruled at once.
    t.loadInline(spawner(true, -1.0f, 0.0f));
    const double firstCloud = secondsUntilACloud(t, 30.0);
    EXPECT_GE(firstCloud, 5.0);
    EXPECT_LT(firstCloud, 20.1);
    // The authored delay was 0, so a value from 30 to 59 must have been drawn by the spawner
    // itself.
    const float delay = t.entity("Clouds").getComponent<FXCreator>()->cloudCreationDelay;
    EXPECT_GE(delay, 30.0f);
    EXPECT_LE(delay, 59.0f);
    EXPECT_EQ(delay, std::floor(delay));
}

TEST(Clouds, TheDefaultChanceGivesCloudsToMostStartsOnly) {
    TestRuntime t;
    int cloudy = 0;
    const int starts = 100;
    for (int seed = 0; seed < starts; ++seed) {
        // A fixed seed for each start makes the count repeatable from run to run.
        t->cosmeticRandom().reseed(static_cast<std::uint64_t>(seed));
        t.loadInline(spawner(false, 0.3f, 0.0f));
        t.frames(80, 0.25f); // 20 s: past the longest quiet spell
        // The spawner is authored switched off with delay 0, so a positive delay marks a start
        // whose draw beat the chance. With a chance of 0.3 about 70 of the 100 starts should do
        // so, and the limits below leave room for scatter.
        if (t.entity("Clouds").getComponent<FXCreator>()->cloudCreationDelay > 0.0f) ++cloudy;
    }
    EXPECT_GT(cloudy, 55);
    EXPECT_LT(cloudy, 85);
}

TEST(Clouds, ACloudDriftsInwardAtItsSpeedAndGoesPastTheFarSide) {
    TestRuntime t;
    t.loadInline(Json::parse(R"({"entities": [
        {"name": "East", "transform": {"position": [15, 0.6, -3.5]}, "components": [{"type": "CloudMover"}]},
        {"name": "West", "transform": {"position": [-15, 0.6, -3], "rotation": [0, 180, 0]},
         "components": [{"type": "CloudMover"}]}]})"));
    // A handle can still be asked whether its entity exists after the removal, which a plain
    // reference could not.
    const EntityHandle east = &t.entity("East");
    const CloudMover& mover = *east->getComponent<CloudMover>();
    EXPECT_EQ(mover.dir, -1.0f);
    EXPECT_EQ(t.entity("West").getComponent<CloudMover>()->dir, 1.0f);
    EXPECT_GE(mover.speed, 2.0f);
    EXPECT_LE(mover.speed, 11.0f);
    EXPECT_EQ(mover.speed, std::floor(mover.speed));

    t.frames(60);
    // One second has passed. A speed of 10, for example, moves the cloud from x 15 to 14 and from
    // z -3.5 to -3.15.
    const glm::vec3 expected{15.0f - 0.1f * mover.speed, 0.6f, -3.5f + 0.035f * mover.speed};
    EXPECT_NEAR(glm::distance(east->transform().position(), expected), 0.0f, 1e-3f);
    // Turned half round, the western cloud still heads inward.
    EXPECT_GT(t.entity("West").transform().position().x, -15.0f);

    const double crossing = 40.0 / (0.1 * mover.speed); // from +15 to past -25
    // The 60 frames above are part of the crossing, so taking off 70 stops about 10 frames short
    // of the far edge. The next 20 end about 10 frames beyond it. The speed must be read before
    // that, while the mover still exists.
    t.frames(static_cast<int>(crossing * 60.0) - 70);
    EXPECT_TRUE(east.exists());
    t.frames(20);
    EXPECT_FALSE(east.exists());
}

TEST(ScanLine, SweepsDownTheBoardAndStartsOverAtTheFarEdge) {
    TestRuntime t;
    t.loadInline(Json::parse(R"({"entities": [
        {"name": "Line", "transform": {"position": [2, 0.1, 7.5]}, "components": [{"type": "ScanLineMover"}]}]})"));
    Transform& line = t.entity("Line").transform();
    t.frames(60);
    EXPECT_NEAR(line.position().z, 7.5f - 0.95f, 1e-3f);
    t.frames(15 * 60); // 15.95 s in: past -7.5 once, so back at the top
    // The 15 units from 7.5 to -7.5 take about 15.8 s at 0.95 a second, so less than a quarter
    // second of the new pass has gone by.
    EXPECT_GT(line.position().z, 7.5f - 0.95f * 0.25f);
    EXPECT_FLOAT_EQ(line.position().x, 2.0f);
    EXPECT_FLOAT_EQ(line.position().y, 0.1f);
}

TEST(SpriteSheet, FourByTwoAtTenFramesShowsTheSecondRowSecondColumnAtHalfASecond) {
    TestRuntime t;
    t.loadInline(Json::parse(R"({"entities": [{"name": "Sheet", "components": [
        {"type": "MeshRenderer", "mesh": "quad"},
        {"type": "AnimatedTextureUV", "uvAnimationTileX": 4, "uvAnimationTileY": 2}]}]})"));
    // Steps of an eighth of a second add up without rounding. At ten frames a second, 0.5 s gives
    // frame 5: column 5 % 4 = 1, row 5 / 4 = 1. Rows count from the top while v counts from the
    // bottom, so the second of two rows has v offset 0.
    t.frames(4, 0.125f); // game time 0.5 s exactly
    const AnimatedTextureUV& sheet = *t.entity("Sheet").getComponent<AnimatedTextureUV>();
    EXPECT_EQ(sheet.index, 5);
    EXPECT_EQ(sheet.uIndex, 1.0f);
    EXPECT_EQ(sheet.vIndex, 1.0f);
    EXPECT_EQ(sheet.size, glm::vec2(0.25f, 0.5f));
    EXPECT_EQ(sheet.offset, glm::vec2(0.25f, 0.0f));
    const Material& drawn = t.entity("Sheet").getComponent<MeshRenderer>()->drawnMaterial();
    EXPECT_EQ(drawn.textureOffset("_MainTex"), glm::vec2(0.25f, 0.0f));
    EXPECT_EQ(drawn.textureScale("_MainTex"), glm::vec2(0.25f, 0.5f));

    t.frames(3, 0.125f); // 0.875 s: frame 8 wraps round to the top-left frame
    EXPECT_EQ(sheet.index, 0);
    EXPECT_EQ(sheet.offset, glm::vec2(0.0f, 0.5f));
}

TEST(TimedRemoval, EachEffectGoesAfterItsOwnTime) {
    TestRuntime t;
    t.loadInline(Json::parse(R"({"entities": [
        {"name": "Delayed", "components": [{"type": "DestroyDelayed", "destroyTime": 0.5}]},
        {"name": "Particles", "components": [{"type": "DeleteParticles"}]},
        {"name": "Stone", "components": [{"type": "stone"}]}]})"));
    const EntityHandle delayed = &t.entity("Delayed");
    const EntityHandle particles = &t.entity("Particles");
    const EntityHandle stoneFx = &t.entity("Stone");
    // The frame counts bracket each removal: 28 and 32 frames are 0.47 s and 0.53 s, on either
    // side of the 0.5 s set for the first entity. The stone must go between 0.78 s and 0.85 s, and
    // the particles after that but by 1.05 s.
    t.frames(28);
    EXPECT_TRUE(delayed.exists());
    t.frames(4);
    EXPECT_FALSE(delayed.exists());
    t.frames(15); // 0.78 s
    EXPECT_TRUE(stoneFx.exists());
    t.frames(4);
    EXPECT_FALSE(stoneFx.exists());
    EXPECT_TRUE(particles.exists());
    t.frames(12); // 1.05 s
    EXPECT_FALSE(particles.exists());
}

} // namespace
} // namespace tf::test
