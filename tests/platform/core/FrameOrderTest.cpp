// Tests of the frame order: starts, steps, updates, routines, destroys and loads.
#include "support/TestComponents.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

using Events = std::vector<std::string>;

Json recorderScene() {
    return Json::parse(R"({"entities": [
        {"name": "A", "components": [{"type": "Recorder", "label": "A", "routine": true, "waitSeconds": 0.05}]},
        {"name": "B", "components": [{"type": "Recorder", "label": "B"}]}
    ]})");
}

// Takes the journal entries written since the last call.
Events drain(TestRuntime& t) {
    Events out;
    out.swap(t->shared<Journal>().events);
    return out;
}

// The same, leaving out physics steps for tests about something else.
Events drainHooks(TestRuntime& t) {
    Events out = drain(t);
    std::erase_if(out, [](const std::string& e) { return e.ends_with(":physics"); });
    return out;
}

TEST(FrameOrder, HooksAndRoutinesRunInTheFixedOrder) {
    TestRuntime t;
    t.loadInline(recorderScene());
    EXPECT_EQ(drain(t), (Events{"A:create", "B:create"}));

    // 1/60 s is less than one 0.02 s physics step, so the first frame has none.
    t.frames(1);
    EXPECT_EQ(drain(t), (Events{"A:start", "A:routine-begin", "B:start", "A:update", "B:update", "A:late", "B:late"}));

    t.frames(1);
    EXPECT_EQ(drain(t),
              (Events{"A:physics", "B:physics", "A:update", "B:update", "A:routine-next-frame", "A:late", "B:late"}));

    // The 0.05 s wait began at 2/60 s and ends in frame 5, at 5/60 s.
    t.frames(2);
    for (const std::string& e : drain(t)) EXPECT_NE(e, "A:routine-waited");
    t.frames(1);
    EXPECT_EQ(drain(t), (Events{"A:physics", "B:physics", "A:update", "B:update", "A:routine-waited", "A:late", "B:late"}));
}

TEST(FrameOrder, PhysicsStepsFollowScaledTime) {
    TestRuntime t;
    t.loadInline(recorderScene());
    drain(t);
    // A capped 1/3 s frame holds 16 whole steps of 0.02 s, with the rest carried over.
    t.frames(1, 1.0f);
    int steps = 0;
    for (const std::string& e : drain(t)) steps += e == "A:physics";
    EXPECT_EQ(steps, 16);
    EXPECT_FLOAT_EQ(t->time().deltaTime(), 1.0f / 3.0f);

    t->time().setTimeScale(0.0f);
    t.frames(30);
    for (const std::string& e : drain(t)) EXPECT_NE(e, "A:physics");
}

TEST(FrameOrder, ComponentsMadeDuringAFrameStartOnTheNext) {
    TestRuntime t;
    t.loadInline(Json::parse(R"({"entities": []})"));
    t.frames(1);
    Entity& e = t->scene().createEntity("late");
    e.addComponent<Recorder>().label = "L";
    EXPECT_EQ(drain(t), (Events{"r:create"})); // onCreate runs before the label line above
    t.frames(1);
    EXPECT_EQ(drainHooks(t), (Events{"L:start", "L:update", "L:late"}));
}

// A maker of recorders in its physics steps and its updates.
class Maker : public Component {
public:
    void onPhysicsStep() override { make("P"); }
    void onUpdate() override { make("U"); }
    void make(const char* label) {
        if (made_.find(label) != std::string::npos) return;
        made_ += label;
        runtime().scene().createEntity(label).addComponent<Recorder>().label = label;
    }

private:
    std::string made_;
};

TEST(FrameOrder, ComponentsMadeInAFrameStartBeforeItIsDrawn) {
    TestRuntime t;
    t.loadInline(Json::parse(R"({"entities": []})"));
    t.frames(1);
    t->scene().createEntity("maker").addComponent<Maker>();
    for (int frame = 0; frame < 3; ++frame) {
        t.frames(1);
        for (const char* made : {"P", "U"}) {
            const Entity* e = t->scene().find(made);
            EXPECT_TRUE(!e || e->getComponent<Recorder>()->hasStarted()) << made;
        }
    }
    const Events events = drainHooks(t);
    for (const char* started : {"P:start", "U:start"})
        EXPECT_EQ(std::count(events.begin(), events.end(), started), 1) << started;
}

TEST(FrameOrder, DeactivatedDuringCreateNeverStartsUntilActive) {
    TestRuntime t;
    t.loadInline(Json::parse(R"({"entities": [
        {"name": "Shy", "components": [{"type": "Recorder", "label": "S", "deactivateOnCreate": true}]}]})"));
    t.frames(3);
    EXPECT_EQ(drain(t), (Events{"S:create"}));
    t.entity("Shy").setActive(true);
    t.frames(1);
    EXPECT_EQ(drainHooks(t), (Events{"S:start", "S:update", "S:late"}));
}

// Components waiting to start are destroyed from the front, the back and the middle of the
// waiting list, across frames in which the list is closed up and others start.
TEST(FrameOrder, ComponentsDestroyedWhileWaitingToStartNeverStart) {
    TestRuntime t;
    Json entities = Json::array();
    for (const char* name : {"S1", "S2", "S3", "S4", "S5"})
        entities.push_back({{"name", name},
                            {"components", Json::array({{{"type", "Recorder"}, {"label", name}, {"deactivateOnCreate", true}}})}});
    t.loadInline({{"entities", entities}});
    t.frames(1);
    drain(t);

    t.entity("S1").destroy();
    t.entity("S5").destroy();
    t.frames(1);
    t.entity("S4").setActive(true);
    t.frames(1);
    EXPECT_EQ(drainHooks(t), (Events{"S1:destroy", "S5:destroy", "S4:start", "S4:update", "S4:late"}));

    t.entity("S3").destroy();
    t.frames(1);
    t.entity("S2").setActive(true);
    t.frames(1);
    const Events events = drainHooks(t);
    EXPECT_EQ(std::count(events.begin(), events.end(), "S2:start"), 1);
    for (const char* gone : {"S1:start", "S3:start", "S5:start"})
        EXPECT_EQ(std::count(events.begin(), events.end(), gone), 0) << gone;
}

TEST(FrameOrder, InactiveEntitiesAndDisabledComponentsGetNoHooks) {
    TestRuntime t;
    t.loadInline(Json::parse(R"({"entities": [
        {"name": "Parent", "active": false, "children": [
            {"name": "Child", "components": [{"type": "Recorder", "label": "C"}]}]},
        {"name": "Off", "components": [{"type": "Recorder", "label": "O", "enabled": false}]}]})"));
    t.frames(2);
    EXPECT_TRUE(drain(t).empty());

    t.entity("Parent").setActive(true);
    EXPECT_EQ(drain(t), (Events{"C:create"}));
    t.entity("Off").getComponent<Recorder>()->setEnabled(true);
    t.frames(1);
    EXPECT_EQ(drainHooks(t), (Events{"O:create", "C:start", "O:start", "C:update", "O:update", "C:late", "O:late"}));
}

} // namespace
} // namespace tf::test
