// Tests of timed routines: waits, frames, stops and endings.
#include "support/TestComponents.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

class Waiter : public Component {
public:
    double seconds = 1.0;
    int steps = 0;
    int* stepsOutside = nullptr; // counted where the test can read it after the component is gone
    bool finished = false;
    // Counts once before the wait and once after it, so steps tells which side of the wait has
    // been reached.
    Routine waitOnce() {
        ++steps;
        co_await wait(seconds);
        ++steps;
        finished = true;
    }
    // Has no end of its own, so something outside has to stop it. It counts before it suspends:
    // the start gives one step and each later frame one more.
    Routine everyFrame() {
        for (;;) {
            ++steps;
            if (stepsOutside) ++*stepsOutside;
            co_await nextFrame();
        }
    }
};

// Frames it takes a 1 s wait to end, or -1 if it has not ended within the limit.
long long framesToFinish(float timeScale, long long limit) {
    TestRuntime t;
    t.loadInline(Json::parse(R"({"entities": []})"));
    t->time().setTimeScale(timeScale);
    Waiter& w = t->scene().createEntity("w").addComponent<Waiter>();
    w.startRoutine(w.waitOnce());
    // The routine already stands in its wait before frame 1, so the result counts only the frames
    // after the start.
    for (long long frame = 1; frame <= limit; ++frame) {
        t.frames(1);
        if (w.finished) return frame;
    }
    return -1;
}

TEST(Routine, StartedRoutinesRunAtOnceUpToTheirFirstWait) {
    TestRuntime t;
    t.loadInline(Json::parse(R"({"entities": []})"));
    Waiter& w = t->scene().createEntity("w").addComponent<Waiter>();
    w.startRoutine(w.waitOnce());
    EXPECT_EQ(w.steps, 1);
    EXPECT_EQ(t->routines().waitingCount(), 1u);
}

TEST(Routine, WaitsCountScaledTime) {
    struct Case {
        float scale;
        long long limit;
        long long expected;
    };
    // 1 s at 1/60 s frames is 60 frames; at 0.001 it is 60,000; at 0 it never ends.
    for (const Case c : {Case{1.0f, 200, 60}, Case{0.001f, 70000, 60000}, Case{0.0f, 5000, -1}}) {
        SCOPED_TRACE(c.scale);
        const long long frames = framesToFinish(c.scale, c.limit);
        if (c.expected < 0) {
            EXPECT_EQ(frames, -1);
        } else {
            // Summed frame times are rounded, so the wait may end one frame to either side.
            EXPECT_NEAR(frames, c.expected, 1);
        }
    }
}

TEST(Routine, EndsWithItsComponentOrEntityButNotWhenDisabled) {
    TestRuntime t;
    t.loadInline(Json::parse(R"({"entities": []})"));
    Entity& a = t->scene().createEntity("a");
    Entity& b = t->scene().createEntity("b");
    Waiter& wa = a.addComponent<Waiter>();
    Waiter& wb = b.addComponent<Waiter>();
    int bSteps = 0;
    wb.stepsOutside = &bSteps;
    wa.startRoutine(wa.everyFrame());
    wb.startRoutine(wb.everyFrame());
    t.frames(3);
    // One step from the start and one from each of the three frames.
    EXPECT_EQ(wa.steps, 4);

    wa.setEnabled(false); // hooks stop, routines go on
    t.frames(2);
    EXPECT_EQ(wa.steps, 6);

    a.setActive(false); // deactivation ends them
    t.frames(2);
    EXPECT_EQ(wa.steps, 6);

    const int before = bSteps;
    b.destroy();
    t.frames(1); // still runs during the frame it was destroyed in
    EXPECT_EQ(bSteps, before + 1);
    t.frames(2);
    EXPECT_EQ(bSteps, before + 1);
    // The deactivation ended a's routine and the destroy ended b's, so nothing is left.
    EXPECT_EQ(t->routines().runningCount(), 0u);
}

TEST(Routine, StoppingAllEndsEveryRoutineOfThatComponentOnly) {
    // Stopping edits the component's list as it goes: one routine and many.
    for (const int count : {1, 3, 8, 12}) {
        SCOPED_TRACE(count);
        TestRuntime t;
        t.loadInline(Json::parse(R"({"entities": []})"));
        Entity& e = t->scene().createEntity("e");
        Waiter& stopped = e.addComponent<Waiter>();
        Waiter& kept = e.addComponent<Waiter>();
        for (int i = 0; i < count; ++i) {
            stopped.startRoutine(stopped.everyFrame());
            // Both components sit on one entity and start their routines in turn, so stopping by
            // entity or by place in the running order would hit the wrong ones.
            kept.startRoutine(kept.everyFrame());
        }
        t.frames(1);
        stopped.stopAllRoutines();
        t.frames(2);
        // Each routine stepped at the start and in the one frame before the stop. With a count of
        // 3 that is 6 steps; the kept ones run two frames more and reach 12.
        EXPECT_EQ(stopped.steps, 2 * count);
        EXPECT_EQ(kept.steps, 4 * count);
        EXPECT_EQ(t->routines().runningCount(), static_cast<std::size_t>(count));
        e.destroy();
        t.frames(1);
        EXPECT_EQ(t->routines().runningCount(), 0u);
    }
}

TEST(Routine, OneThatEndsLeavesTheOthersOfItsComponentToStop) {
    // The oldest, a middle and the newest routine each end first in turn.
    for (const int ending : {0, 1, 2}) {
        SCOPED_TRACE(ending);
        TestRuntime t;
        t.loadInline(Json::parse(R"({"entities": []})"));
        Waiter& w = t->scene().createEntity("w").addComponent<Waiter>();
        // With ending at 1 the order is endless, timed, endless, so the routine that finishes
        // leaves from the middle.
        for (int i = 0; i < 3; ++i) w.startRoutine(i == ending ? w.waitOnce() : w.everyFrame());
        t.frames(70); // the timed one has ended by now
        EXPECT_TRUE(w.finished);
        EXPECT_EQ(t->routines().runningCount(), 2u);
        w.stopAllRoutines();
        // The count has to drop within the stop itself, as no frame runs in between.
        EXPECT_EQ(t->routines().runningCount(), 0u);
        const int steps = w.steps;
        t.frames(2);
        EXPECT_EQ(w.steps, steps);
    }
}

TEST(Routine, AWaitOfZeroInsideTheResumePassGoesOnNextFrame) {
    class Spinner : public Component {
    public:
        int laps = 0;
        Routine spin() {
            for (;;) {
                // A wait of zero is over as soon as it is made. It must still suspend, or this
                // loop would never leave the resume pass.
                co_await wait(0.0);
                ++laps;
            }
        }
    };
    TestRuntime t;
    t.loadInline(Json::parse(R"({"entities": []})"));
    Spinner& s = t->scene().createEntity("s").addComponent<Spinner>();
    s.startRoutine(s.spin());
    t.frames(5);
    // The start only reaches the first wait; each of the five frames then completes one lap.
    EXPECT_EQ(s.laps, 5);
}

TEST(Routine, StoppingFromInsideEndsItAtTheNextWait) {
    class Quitter : public Component {
    public:
        RoutineId id;
        int after = 0;
        Routine run() {
            // The id is assigned only after startRoutine has returned, so this wait has to come
            // before the routine reads it.
            co_await nextFrame();
            stopRoutine(id);
            ++after; // this step still completes
            co_await nextFrame();
            ++after;
        }
    };
    TestRuntime t;
    t.loadInline(Json::parse(R"({"entities": []})"));
    Quitter& q = t->scene().createEntity("q").addComponent<Quitter>();
    q.id = q.startRoutine(q.run());
    t.frames(4);
    // The first frame resumes the routine, which stops itself and counts once. The three frames
    // after it must not reach the second count.
    EXPECT_EQ(q.after, 1);
    EXPECT_EQ(t->routines().runningCount(), 0u);
}

} // namespace
} // namespace tf::test
