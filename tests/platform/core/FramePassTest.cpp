// Tests of the frame passes: only components with a hook are visited.
#include "platform/core/FramePasses.h"
#include "support/TestComponents.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tf::test {
namespace {

// Each writes "name:hook" for the one hook it has.
class Noter : public Component {
public:
    std::string name;
    void note(const char* hook) { runtime().shared<Journal>().events.push_back(name + ":" + hook); }
};
class UpdateOnly : public Noter {
public:
    void onUpdate() override { note("update"); }
};
class LateOnly : public Noter {
public:
    void onLateUpdate() override { note("late"); }
};
class StepOnly : public Noter {
public:
    void onPhysicsStep() override { note("step"); }
};
class InheritsStep : public StepOnly {};
class PrivateInterface : public Noter {
    void onInterface() override { note("interface"); }
};
// Runs its act once, on its next update.
class Switcher : public Noter {
public:
    std::function<void()> act;
    void onUpdate() override {
        note("update");
        if (act) std::exchange(act, nullptr)();
    }
};
class NoFrameHooks : public Noter {
public:
    void onStart() override { note("start"); }
};

TEST(FramePasses, TypesJoinOnlyThePassesTheyOverride) {
    struct Case {
        const char* type;
        FramePassSet got;
        FramePassSet expected;
    };
    const Case cases[] = {
        {"Component", framePassesOf<Component>(), 0},
        {"UpdateOnly", framePassesOf<UpdateOnly>(), passBit(FramePass::update)},
        {"LateOnly", framePassesOf<LateOnly>(), passBit(FramePass::lateUpdate)},
        {"InheritsStep", framePassesOf<InheritsStep>(), passBit(FramePass::physicsStep)},
        {"PrivateInterface", framePassesOf<PrivateInterface>(), passBit(FramePass::interface)},
        {"NoFrameHooks", framePassesOf<NoFrameHooks>(), 0},
        {"Recorder", framePassesOf<Recorder>(),
         passBit(FramePass::physicsStep) | passBit(FramePass::update) | passBit(FramePass::lateUpdate)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.type;
    // Components made from files take the same sets as those added in code.
    TestRuntime t; // registers the test types
    const TypeInfo* recorder = TypeRegistry::instance().byName("Recorder");
    ASSERT_NE(recorder, nullptr);
    EXPECT_EQ(recorder->passes, framePassesOf<Recorder>());
}

class FramePassRun : public ::testing::Test {
protected:
    TestRuntime t;
    std::vector<std::string>& events() { return t->shared<Journal>().events; }

    template <class T>
    T& add(const std::string& name) {
        T& c = t->scene().createEntity(name).addComponent<T>();
        c.name = name;
        return c;
    }
    void oneFrameHeard() {
        t.frames(1); // starts
        events().clear();
        t.frames(1, 0.02f); // exactly one physics step
    }
    void nextFrameHeard() {
        events().clear();
        t.frames(1, 0.02f);
    }
};

TEST_F(FramePassRun, EachHookStillReachesItsComponentsInCreationOrder) {
    t.loadInline(Json{{"entities", Json::array()}});
    add<UpdateOnly>("a");
    add<StepOnly>("b");
    add<InheritsStep>("c");
    add<LateOnly>("d");
    add<NoFrameHooks>("e");
    add<UpdateOnly>("f");
    add<PrivateInterface>("g");
    // A component of a type the scene cannot look into gets every pass and runs its hook.
    auto opaque = std::make_unique<LateOnly>();
    opaque->name = "h";
    t->scene().createEntity("h").attach(std::move(opaque));
    oneFrameHeard();
    EXPECT_EQ(events(), (std::vector<std::string>{"b:step", "c:step", "a:update", "f:update", "d:late", "h:late",
                                                  "g:interface"}));
}

TEST_F(FramePassRun, GoneAndSwitchedOffComponentsAreSkippedBeforeAndAfterTheListsCloseUp) {
    t.loadInline(Json{{"entities", Json::array()}});
    std::vector<UpdateOnly*> all;
    for (int i = 0; i < 12; ++i) all.push_back(&add<UpdateOnly>("u" + std::to_string(i)));
    oneFrameHeard();
    ASSERT_EQ(events().size(), 12u);

    // One gone leaves a hole; nine gone of twelve close the lists up. Later ones join at the end.
    all[1]->entity().destroy();
    all[4]->setEnabled(false);
    oneFrameHeard();
    EXPECT_EQ(events(), (std::vector<std::string>{"u0:update", "u2:update", "u3:update", "u5:update", "u6:update",
                                                  "u7:update", "u8:update", "u9:update", "u10:update",
                                                  "u11:update"}));
    for (int i : {0, 2, 3, 5, 6, 7, 8, 9}) all[static_cast<std::size_t>(i)]->entity().destroy();
    add<UpdateOnly>("late");
    oneFrameHeard();
    all[4]->setEnabled(true);
    oneFrameHeard();
    EXPECT_EQ(events(), (std::vector<std::string>{"u4:update", "u10:update", "u11:update", "late:update"}));
    EXPECT_EQ(t->scene().findObjectsOfType<UpdateOnly>().size(), 4u);

    // Places handed out by the close-up are the ones a later destroy clears.
    all[10]->entity().destroy();
    oneFrameHeard();
    EXPECT_EQ(events(), (std::vector<std::string>{"u4:update", "u11:update", "late:update"}));
    EXPECT_EQ(t->scene().findObjectsOfType<UpdateOnly>().size(), 3u);
}

TEST_F(FramePassRun, SwitchesDuringAPassCountFromTheComponentsStillAheadAndLateStartersKeepTheirPlace) {
    t.loadInline(Json{{"entities", Json::array()}});
    Switcher& a = add<Switcher>("a");
    // Made on an inactive entity, so it is created and started only once that wakes up.
    Entity& sleeper = t->scene().createEntity("b");
    sleeper.setActive(false);
    sleeper.addComponent<UpdateOnly>().name = "b";
    UpdateOnly& c = add<UpdateOnly>("c");
    UpdateOnly& d = add<UpdateOnly>("d");
    Switcher& e = add<Switcher>("e");
    oneFrameHeard();
    EXPECT_EQ(events(), (std::vector<std::string>{"a:update", "c:update", "d:update", "e:update"}));

    d.setEnabled(false);
    a.act = [&] {
        c.setEnabled(false);
        d.setEnabled(true);
        sleeper.setActive(true);
    };
    // Switched off and on again behind the pass: no second turn this frame.
    e.act = [&] {
        a.setEnabled(false);
        a.setEnabled(true);
        a.entity().setActive(false);
        a.entity().setActive(true);
    };
    nextFrameHeard();
    EXPECT_EQ(events(), (std::vector<std::string>{"a:update", "d:update", "e:update"}));
    nextFrameHeard();
    EXPECT_EQ(events(), (std::vector<std::string>{"a:update", "b:update", "d:update", "e:update"}));

    // The late starter leaves again with its entity, and the rest keep going in order.
    sleeper.destroy();
    c.setEnabled(true);
    oneFrameHeard();
    EXPECT_EQ(events(), (std::vector<std::string>{"a:update", "c:update", "d:update", "e:update"}));
}

} // namespace
} // namespace tf::test
