// Tests of the spinning and following props.
#include "opponents/ScrollingUVs.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/render/MeshRenderer.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

// Sixty frames at speed 90 must add up to a quarter turn that ends facing -X; a turn the other way
// would end at +X. The tolerance absorbs rounding from sixty small steps.
TEST(Props, ASpinnerTurnsClockwiseSeenFromAbove) {
    TestRuntime t;
    t.loadInline(Json::parse(R"({"entities": [{"name": "Fan", "components": [{"type": "SimpleRotation", "speed": 90}]}]})"));
    t.frames(60);
    EXPECT_LT(glm::distance(t.entity("Fan").transform().forward(), glm::vec3(-1, 0, 0)), 1e-3f);
}

TEST(Props, AFollowerKeepsItsOffsetFromTheTarget) {
    TestRuntime t;
    t.loadInline(Json::parse(R"({"entities": [
        {"name": "Target", "transform": {"position": [1, 2, 3]}},
        {"name": "Follower", "components": [{"type": "followTarget", "targetToFollow": "Target", "offset": [0, 5, -2]}]}]})"));
    t.frames(1);
    EXPECT_EQ(t.entity("Follower").transform().position(), glm::vec3(1, 7, 1));
    // Moving the target after the first frame shows that the follower recomputes its place: (-4,
    // 0, 0) plus (0, 5, -2) gives (-4, 5, -2).
    t.entity("Target").transform().setPosition({-4, 0, 0});
    t.frames(1);
    EXPECT_EQ(t.entity("Follower").transform().position(), glm::vec3(-4, 5, -2));
}

TEST(Props, AColourResetWhitensOnlyItsOwnCopy) {
    TestRuntime t;
    t.loadInline(Json::parse(R"({"entities": [
        {"name": "Reset", "components": [{"type": "MeshRenderer", "mesh": "cube", "material": "materials/enemy.json"},
                                         {"type": "resetMaterialColor"}]},
        {"name": "Plain", "components": [{"type": "MeshRenderer", "mesh": "cube", "material": "materials/enemy.json"}]}]})"));
    t.frames(1);
    EXPECT_EQ(t.entity("Reset").getComponent<MeshRenderer>()->drawnMaterial().color, (Color{1, 1, 1, 1}));
    // Both entities name the same material file, so a reset written to the shared material would
    // whiten this one too. It also proves that the file's colour is not white to begin with.
    EXPECT_NE(t.entity("Plain").getComponent<MeshRenderer>()->drawnMaterial().color, (Color{1, 1, 1, 1}));
}

TEST(Props, ATimeStopperHoldsTheGameStill) {
    TestRuntime t;
    t.loadInline(Json::parse(R"({"entities": [{"name": "Stop", "components": [{"type": "Timestop"}]}]})"));
    t.frames(1);
    EXPECT_EQ(t->time().timeScale(), 0.0f);
    // Undoing the stop by hand shows that the component writes zero again on a later frame, not
    // just once at the start.
    t->time().setTimeScale(1.0f);
    t.frames(1);
    EXPECT_EQ(t->time().timeScale(), 0.0f);
}

TEST(Props, AnEffectPlaysItsSoundOnceOnItsOwnSource) {
    TestRuntime t;
    t.loadInline(Json::parse(R"({"entities": [{"name": "Burst", "components": [
        {"type": "AudioSource", "playOnAwake": false}, {"type": "FxSoundPlayer", "sfx": "sounds/capture.wav"}]}]})"));
    const AudioSource& source = *t.entity("Burst").getComponent<AudioSource>();
    // With playOnAwake off, the source is silent after loading, so the sound heard one frame later
    // must come from FxSoundPlayer.
    EXPECT_FALSE(source.isPlaying());
    t.frames(1);
    EXPECT_TRUE(source.isPlaying());
    t.frames(60 * 5);
    EXPECT_FALSE(source.isPlaying()); // once, not looped
}

TEST(Props, ScrollingMovesTheNamedTexturesOfAnEnabledRenderer) {
    struct Case {
        const char* name;
        bool bump;
        bool rendererOn;
        glm::vec2 mainOffset, bumpOffset;
    };
    const Case cases[] = {
        {"both", true, true, {0.5f, 0.25f}, {0.5f, 0.25f}},
        {"main only", false, true, {0.5f, 0.25f}, {0.0f, 0.0f}},
        {"renderer off", true, false, {0.0f, 0.0f}, {0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        TestRuntime t;
        t.loadInline({{"entities",
                       {{{"name", "Water"},
                         {"components",
                          {{{"type", "MeshRenderer"}, {"mesh", "quad"}},
                           {{"type", "ScrollingUVs"}, {"uvAnimationRate", {1, 0.5}}, {"ScrollBump", c.bump}}}}}}}});
        // Switched off before the first frame, since even one frame with the renderer on would
        // move the textures.
        t.entity("Water").getComponent<MeshRenderer>()->setEnabled(c.rendererOn);
        // Four frames of 0.125 s make 0.5 s, so a rate of (1, 0.5) gives (0.5, 0.25). These are
        // exact binary fractions, which is why plain equality works below.
        t.frames(4, 0.125f);
        const Entity& water = t.entity("Water");
        // The component's own offset keeps growing even when the renderer is off; just the
        // textures stay put.
        EXPECT_EQ(water.getComponent<ScrollingUVs>()->uvOffset, glm::vec2(0.5f, 0.25f)) << c.name;
        const Material& m = water.getComponent<MeshRenderer>()->drawnMaterial();
        EXPECT_EQ(m.textureOffset("_MainTex"), c.mainOffset) << c.name;
        EXPECT_EQ(m.textureOffset("_BumpMap"), c.bumpOffset) << c.name;
    }
}

} // namespace
} // namespace tf::test
