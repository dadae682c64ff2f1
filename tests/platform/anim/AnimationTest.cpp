// The clip player on authored clips alone: fades, normalized time, time scale.
#include "platform/anim/Animation.h"
#include "platform/core/Runtime.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

// A unit without a model: two looping clips and one that holds its end.
Json unitScene(bool playAutomatically = true) {
    return Json{{"entities",
                 {{{"name", "unit"},
                   {"components",
                    {{{"type", "Animation"},
                      {"clip", "Running"},
                      {"playAutomatically", playAutomatically},
                      {"clips",
                       {{{"name", "Running"}, {"length", 0.5}},
                        {{"name", "Attacking"}, {"length", 1.0}, {"loop", true}},
                        {{"name", "Dying"}, {"length", 0.25}, {"loop", false}}}}}}}}}}};
}

Animation& animationOf(TestRuntime& t) { return *t.entity("unit").getComponent<Animation>(); }

TEST(Animation, CrossFadeWeighsBothClipsMidFadeAndEndsOnTheTargetAlone) {
    struct Case {
        const char* what;
        int frames; // at 60 a second, after a 0.3 s cross-fade from Running to Attacking
        float running, attacking;
    };
    const Case cases[] = {
        {"at once", 0, 1.0f, 0.0f},
        {"a third in", 6, 2.0f / 3.0f, 1.0f / 3.0f},
        {"half way", 9, 0.5f, 0.5f},
        {"done", 18, 0.0f, 1.0f},
        {"long after", 60, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestRuntime t;
        t.loadInline(unitScene());
        Animation& animation = animationOf(t);
        t.frames(3);
        animation.crossFade("Attacking", 0.3f);
        EXPECT_TRUE(animation.isPlaying("Attacking")) << "a clip on its way in plays";
        t.frames(c.frames);
        EXPECT_NEAR(animation.weight("Running"), c.running, 1e-4f);
        EXPECT_NEAR(animation.weight("Attacking"), c.attacking, 1e-4f);
        EXPECT_EQ(animation.isPlaying("Running"), c.running > 0.0f);
        EXPECT_TRUE(animation.isPlaying("Attacking"));
        EXPECT_NEAR(animation.normalizedTime("Attacking"), c.frames / 60.0f, 1e-4f) << "the new clip starts at its start";
    }
}

TEST(Animation, ACrossFadeKeepsTheTimeOfAClipThatPlaysAndRestartsOneThatDoesNot) {
    TestRuntime t;
    t.loadInline(unitScene());
    Animation& animation = animationOf(t);
    t.frames(15); // Running at 0.25 s of 0.5
    animation.crossFade("Running");
    EXPECT_NEAR(animation.normalizedTime("Running"), 0.5f, 1e-4f) << "playing alone, it keeps its time";
    animation.crossFade("Attacking", 0.3f);
    t.frames(6);
    animation.crossFade("Attacking", 0.3f); // asked again, as units do every frame
    t.frames(12);
    EXPECT_NEAR(animation.normalizedTime("Attacking"), 0.3f, 1e-4f) << "fading in, it keeps its time";
    EXPECT_NEAR(animation.weight("Attacking"), 1.0f, 1e-4f) << "and still ends in the first fade's time";
    animation.crossFade("Running", 0.3f);
    t.frames(18);
    EXPECT_FALSE(animation.isPlaying("Attacking"));
    EXPECT_EQ(animation.normalizedTime("Attacking"), 0.0f) << "faded out, it stops and rewinds";
    animation.play("Attacking");
    EXPECT_EQ(animation.weight("Attacking"), 1.0f);
    EXPECT_EQ(animation.weight("Running"), 0.0f);
    EXPECT_FALSE(animation.isPlaying("Running"));
}

TEST(Animation, NormalizedTimeGrowsPastOneWhileLoopingAndCanBeSetBack) {
    struct Case {
        const char* clip;
        int frames;
        float before, setTo, after; // after one more frame
    };
    const Case cases[] = {
        {"Running", 40, 40.0f / 30.0f, 10.0f / 30.0f, 11.0f / 30.0f},    // 0.5 s: a frame is 1/30
        {"Attacking", 150, 2.5f, 1.5f, 1.5f + 1.0f / 60.0f},             // a loop of 1 s, twice over
        {"Dying", 40, 1.0f, 0.5f, 0.5f + 4.0f / 60.0f},                  // clamped: holds its end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        TestRuntime t;
        t.loadInline(unitScene());
        Animation& animation = animationOf(t);
        animation.play(c.clip);
        t.frames(c.frames);
        EXPECT_NEAR(animation.normalizedTime(c.clip), c.before, 1e-4f);
        animation.setNormalizedTime(c.clip, c.setTo);
        EXPECT_NEAR(animation.normalizedTime(c.clip), c.setTo, 1e-5f);
        t.frames(1);
        EXPECT_NEAR(animation.normalizedTime(c.clip), c.after, 1e-4f);
    }
}

TEST(Animation, TimeScaleZeroFreezesClipTimesAndFades) {
    TestRuntime t;
    t.loadInline(unitScene());
    Animation& animation = animationOf(t);
    t.frames(6);
    animation.crossFade("Attacking", 0.3f);
    t.frames(6);
    const float running = animation.normalizedTime("Running");
    const float attacking = animation.normalizedTime("Attacking");
    const float weight = animation.weight("Attacking");
    t->time().setTimeScale(0.0f);
    t.frames(30);
    EXPECT_EQ(animation.normalizedTime("Running"), running);
    EXPECT_EQ(animation.normalizedTime("Attacking"), attacking);
    EXPECT_EQ(animation.weight("Attacking"), weight);
    t->time().setTimeScale(0.5f);
    t.frames(6);
    EXPECT_NEAR(animation.normalizedTime("Attacking"), attacking + 3.0f / 60.0f, 1e-4f) << "half speed with the clock";
}

TEST(Animation, StartsItsDefaultClipOnlyWhenItPlaysAutomatically) {
    for (const bool automatic : {true, false}) {
        SCOPED_TRACE(automatic);
        TestRuntime t;
        t.loadInline(unitScene(automatic));
        Animation& animation = animationOf(t);
        t.frames(3);
        EXPECT_EQ(animation.isPlaying("Running"), automatic);
        EXPECT_NEAR(animation.normalizedTime("Running"), automatic ? 0.1f : 0.0f, 1e-5f);
        EXPECT_TRUE(animation.hasClip("Dying"));
        EXPECT_FALSE(animation.hasClip("Flying"));
    }
}

TEST(Animation, AMissingClipIsOneErrorLineHoweverOftenItIsAskedFor) {
    TestRuntime t;
    t.loadInline(unitScene());
    Animation& animation = animationOf(t);
    for (int i = 0; i < 3; ++i) animation.crossFade("Flying");
    EXPECT_TRUE(animation.isPlaying("Running")) << "the playing clip goes on";
    int errors = 0;
    for (const auto& line : t->log().lines())
        if (line.level == Log::Level::Error && line.text == "unit has no animation clip \"Flying\"") ++errors;
    EXPECT_EQ(errors, 1);
}

} // namespace
} // namespace tf::test
