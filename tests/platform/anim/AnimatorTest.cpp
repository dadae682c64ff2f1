// The animation controller: parameters, transitions, and the clip player it drives.
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

// A unit with the controller a castle unit has, plus a death from any state.
Json unitScene() {
    const Json clips = {{{"name", "Running"}, {"length", 0.5}},
                        {{"name", "Attacking"}, {"length", 1.0}},
                        {{"name", "Dying"}, {"length", 0.5}}};
    const Json states = {{{"name", "Running"}, {"clip", "Running"}},
                         {{"name", "Attacking"}, {"clip", "Attacking"}},
                         {{"name", "Dead"}, {"clip", "Dying"}, {"loop", false}}};
    const Json transitions = {
        {{"from", "Running"}, {"to", "Attacking"}, {"when", "Attacking"}, {"is", true}, {"fade", 0.2}},
        {{"from", "Attacking"}, {"to", "Running"}, {"when", "Attacking"}, {"is", false}, {"fade", 0.2}},
        {{"to", "Dead"}, {"when", "Dead"}, {"fade", 0.1}},
    };
    return Json{{"entities",
                 {{{"name", "unit"},
                   {"components",
                    {{{"type", "Animation"}, {"clips", clips}},
                     {{"type", "Animator"},
                      {"parameters", {"Attacking", "Dead"}},
                      {"start", "Running"},
                      {"states", states},
                      {"transitions", transitions}}}}}}}};
}

TEST(Animator, AParameterChangeSwitchesTheStateOnTheNextFrame) {
    struct Step {
        const char* parameter;
        bool value;
        const char* before; // the state right after the change
        const char* after;  // the state a frame later
        const char* fadingIn;
    };
    // One run, each step after the one before it.
    const Step steps[] = {
        {"Attacking", true, "Running", "Attacking", "Attacking"},
        {"Attacking", true, "Attacking", "Attacking", "Attacking"}, // no change, no restart
        {"Attacking", false, "Attacking", "Running", "Running"},
        {"Dead", true, "Running", "Dead", "Dying"},                 // from any state
        {"Attacking", true, "Dead", "Dead", "Dying"},               // no way out of Dead
    };
    TestRuntime t;
    t.loadInline(unitScene());
    Animator& animator = *t.entity("unit").getComponent<Animator>();
    Animation& animation = *t.entity("unit").getComponent<Animation>();
    EXPECT_EQ(animator.currentState(), "Running");
    EXPECT_TRUE(animation.isPlaying("Running"));
    t.frames(12);
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.parameter) + (s.value ? " on" : " off"));
        animator.setBool(s.parameter, s.value);
        EXPECT_EQ(animator.getBool(s.parameter), s.value);
        EXPECT_EQ(animator.currentState(), s.before);
        t.frames(1);
        EXPECT_EQ(animator.currentState(), s.after);
        EXPECT_TRUE(animation.isPlaying(s.fadingIn));
        t.frames(30);
        EXPECT_EQ(animation.weight(s.fadingIn), 1.0f) << "the fade is over";
        EXPECT_EQ(animation.playingClips(), std::vector<std::string>{s.fadingIn});
    }
}

TEST(Animator, TheCurrentStatesTimeIsItsClipsAndAStateMayChangeTheClipsWrap) {
    TestRuntime t;
    t.loadInline(unitScene());
    Animator& animator = *t.entity("unit").getComponent<Animator>();
    t.frames(45);
    EXPECT_NEAR(animator.currentStateNormalizedTime(), 1.5f, 1e-4f) << "Running loops on";
    animator.setBool("Dead", true);
    t.frames(61);
    EXPECT_EQ(animator.currentState(), "Dead");
    EXPECT_NEAR(animator.currentStateNormalizedTime(), 1.0f, 1e-6f) << "the state holds its clip's end";
}

TEST(Animator, BrokenLinksAreReportedAndSkipped) {
    Json scene = unitScene();
    Json& animator = scene["entities"][0]["components"][1];
    animator["transitions"].push_back({{"from", "Flying"}, {"to", "Running"}, {"when", "Attacking"}});
    animator["transitions"].push_back({{"from", "Running"}, {"to", "Attacking"}, {"when", "Jumping"}});
    animator["states"].push_back({{"name", "Flying"}, {"clip", "Flap"}});
    TestRuntime t;
    t.loadInline(scene);
    t.entity("unit").getComponent<Animator>()->setBool("Jumping", true);
    t.entity("unit").getComponent<Animator>()->setBool("Jumping", true);
    std::vector<std::string> errors;
    for (const auto& line : t->log().lines())
        if (line.level == Log::Level::Error) errors.push_back(line.text);
    const std::vector<std::string> expected = {
        "unit: Animator state \"Flying\" plays a missing clip \"Flap\"",
        "unit: Animator transition names a missing parameter \"Jumping\"",
        "unit: the Animator has no parameter \"Jumping\"",
    };
    EXPECT_EQ(errors, expected);
}

} // namespace
} // namespace tf::test
