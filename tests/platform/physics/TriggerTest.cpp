// Tests of trigger contacts.
#include "PhysicsTestComponents.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

using Events = std::vector<std::string>;

// A kinematic walker on a rail through a solid post and a trigger zone. A rock sits inside the
// zone: with no body between them, those two never report anything.
constexpr const char* kRail = R"({"entities": [
    {"name": "walker", "components": [{"type": "Rigidbody", "isKinematic": true}, {"type": "BoxCollider"},
                                      {"type": "Carrier", "velocity": [0, 0, 10]}, {"type": "TouchLog"}]},
    {"name": "post", "transform": {"position": [0, 0, 2]},
     "components": [{"type": "BoxCollider"}, {"type": "TouchLog"}]},
    {"name": "zone", "transform": {"position": [0, 0, 5]},
     "components": [{"type": "BoxCollider", "size": [2, 2, 2], "isTrigger": true}, {"type": "TouchLog"}]},
    {"name": "rock", "transform": {"position": [0, 0, 5]},
     "components": [{"type": "SphereCollider"}, {"type": "TouchLog"}]}]})";

TEST(PhysicsTriggers, FireOncePerEntryAndNeverForSolidPairs) {
    registerPhysicsTestTypes();
    TestRuntime t;
    t.loadInline(Json::parse(kRail));
    const Events& events = t->shared<Journal>().events;
    const auto steps = [&](int n) { t.frames(n, Time::kPhysicsStep); };

    steps(25); // the walker stands in the zone's middle, having passed through the post
    EXPECT_EQ(events, Events{"zone>walker"});
    steps(25); // on through the zone and out the far side
    EXPECT_EQ(events, Events{"zone>walker"});

    t.entity("walker").getComponent<Carrier>()->velocity = {0, 0, -10};
    steps(25); // back in
    EXPECT_EQ(events, (Events{"zone>walker", "zone>walker"}));

    // Leaving the world by deactivation ends the contact; coming back starts a new one.
    t.entity("walker").setActive(false);
    steps(1);
    t.entity("walker").setActive(true);
    steps(1);
    EXPECT_EQ(events, (Events{"zone>walker", "zone>walker", "zone>walker"}));
}

TEST(PhysicsTriggers, TwoTriggersBothHearOfTheContactInTheSameOrderEveryRun) {
    registerPhysicsTestTypes();
    const auto run = [] {
        TestRuntime t;
        t.loadInline(Json::parse(R"({"entities": [
            {"name": "probe", "components": [{"type": "Rigidbody", "useGravity": false},
                                             {"type": "SphereCollider", "isTrigger": true},
                                             {"type": "TouchLog"}]},
            {"name": "second", "components": [{"type": "BoxCollider", "isTrigger": true}, {"type": "TouchLog"}]},
            {"name": "first", "components": [{"type": "BoxCollider"}, {"type": "TouchLog"}]}]})"));
        t.frames(3, Time::kPhysicsStep);
        return t->shared<Journal>().events;
    };
    const Events events = run();
    // Each trigger side hears of its contact; a solid collider only tells the trigger touching it.
    EXPECT_EQ(events, (Events{"probe>second", "second>probe", "probe>first"}));
    EXPECT_EQ(run(), events);
}

} // namespace
} // namespace tf::test
