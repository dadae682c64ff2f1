// Tests of colliders moved by script and by their parents.
#include "platform/core/Entity.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PrimitiveColliders.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <functional>

namespace tf::test {
namespace {

// A box two levels under the top, over a ray straight down at x = 0; the level steps a while
// first, so the world has settled on where everything is.
constexpr const char* kNest = R"({"entities": [
    {"name": "top", "children": [{"name": "middle", "children": [
        {"name": "box", "components": [{"type": "BoxCollider"}]}]}]},
    {"name": "elsewhere", "transform": {"position": [5, 0, 0]}}]})";

// The ray starts at y = 10, so a unit box at the origin, with its top at 0.5, is hit at 9.5.
const Ray kDown{{0, 10, 0}, {0, -1, 0}};

// Both after the next step and, for colliders without a body, at once: a script that moves a
// collider and casts a ray in the same frame finds it where it put it.
TEST(PhysicsMoves, ColliderFollowsItsOwnAndEveryAncestorsMoveAtTheNextStepOrCast) {
    struct Case {
        const char* what;
        std::function<void(TestRuntime&)> move;
        float distance; // of the hit after the next step; 0 for none
    };
    const auto at = [](TestRuntime& t, const char* name) -> Transform& { return t.entity(name).transform(); };
    const Case cases[] = {
        {"the box itself", [&](TestRuntime& t) { at(t, "box").setPosition({3, 0, 0}); }, 0.0f},
        {"its parent", [&](TestRuntime& t) { at(t, "middle").setLocalPosition({3, 0, 0}); }, 0.0f},
        {"the top", [&](TestRuntime& t) { at(t, "top").setLocalPosition({3, 0, 0}); }, 0.0f},
        {"the top, turned a quarter", [&](TestRuntime& t) { at(t, "top").setLocalEulerAngles({0, 0, 90}); }, 9.5f},
        {"every level set to where it is",
         [&](TestRuntime& t) {
             for (const char* name : {"top", "middle", "box"}) at(t, name).setLocalScale(at(t, name).localScale());
         },
         9.5f},
        {"re-parented under a moved entity",
         [&](TestRuntime& t) { at(t, "middle").setParent(&at(t, "elsewhere"), false); }, 0.0f},
        {"scaled from the top", [&](TestRuntime& t) { at(t, "top").setLocalScale(glm::vec3(0.1f)); }, 9.95f},
    };
    for (const bool step : {true, false})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << (step ? ", after a step" : ", before any step"));
            TestRuntime t;
            t.loadInline(Json::parse(kNest));
            t.frames(5, Time::kPhysicsStep);
            ASSERT_TRUE(physicsOf(t.rt()).raycast(kDown));
            c.move(t);
            if (step) t.frames(1, Time::kPhysicsStep);
            const auto hit = physicsOf(t.rt()).raycast(kDown);
            ASSERT_EQ(hit.has_value(), c.distance > 0.0f);
            if (hit) {
                EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
            }
        }
}

TEST(PhysicsMoves, SettingTheSamePlaceEveryFrameStillLetsARealMoveThrough) {
    TestRuntime t;
    t.loadInline(Json::parse(kNest));
    Transform& top = t.entity("top").transform();
    for (int i = 0; i < 10; ++i) {
        // Writing back the current scale touches the transform without changing the pose; the
        // collider must stay where it is through every such step.
        top.setLocalScale(top.localScale());
        t.frames(1, Time::kPhysicsStep);
        ASSERT_TRUE(physicsOf(t.rt()).raycast(kDown)) << "step " << i;
    }
    t.entity("middle").transform().setLocalPosition({0, -2, 0});
    t.frames(1, Time::kPhysicsStep);
    ASSERT_TRUE(physicsOf(t.rt()).raycast(kDown));
    // Lowering the middle by 2 puts the top of the box at -1.5, which is 11.5 below the ray's
    // origin.
    EXPECT_NEAR(physicsOf(t.rt()).raycast(kDown)->distance, 11.5f, 1e-3f);
}

TEST(PhysicsMoves, MovesBetweenCastsAreEachSeenAndBodiesWaitForTheStep) {
    TestRuntime t;
    t.loadInline(Json::parse(R"({"entities": [
        {"name": "crate", "transform": {"position": [0, 1, 0]}, "components": [{"type": "BoxCollider"}]},
        {"name": "ball", "transform": {"position": [6, 1, 0]},
         "components": [{"type": "SphereCollider"}, {"type": "Rigidbody", "useGravity": false}]}]})"));
    t.frames(3, Time::kPhysicsStep);
    Physics& physics = physicsOf(t.rt());
    Transform& crate = t.entity("crate").transform();
    for (const float height : {2.0f, -1.0f, 4.0f}) {
        crate.setPosition({0, height, 0});
        const auto hit = physics.raycast(kDown);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->point.y, height + 0.5f, 1e-3f) << "the crate's top, set to " << height;
    }
    // A body moves with the simulation: a script's move of it counts from the next step.
    t.entity("ball").transform().setPosition({0, 6, 0});
    EXPECT_EQ(physics.raycast(kDown)->entity, &t.entity("crate"));
    t.frames(1, Time::kPhysicsStep);
    EXPECT_EQ(physics.raycast(kDown)->entity, &t.entity("ball"));
}

TEST(PhysicsMoves, DisabledDestroyedAndRecreatedCollidersAreSeenAtTheNextStep) {
    TestRuntime t;
    t.loadInline(Json::parse(kNest));
    t.frames(3, Time::kPhysicsStep);
    Entity& box = t.entity("box");
    box.getComponent<Collider>()->setEnabled(false);
    t.frames(1, Time::kPhysicsStep);
    EXPECT_FALSE(physicsOf(t.rt()).raycast(kDown));
    box.getComponent<Collider>()->setEnabled(true);
    t.frames(1, Time::kPhysicsStep);
    EXPECT_TRUE(physicsOf(t.rt()).raycast(kDown));
    // The reference to the old box is not used after this call.
    box.destroy();
    t.frames(1, Time::kPhysicsStep);
    EXPECT_FALSE(physicsOf(t.rt()).raycast(kDown));
    // A new entity in the old one's place and memory starts from its own pose.
    Entity& again = t->scene().createEntity("again", &t.entity("middle"));
    again.transform().setLocalPosition({0, 1, 0});
    again.addComponent<BoxCollider>();
    t.frames(1, Time::kPhysicsStep);
    ASSERT_TRUE(physicsOf(t.rt()).raycast(kDown));
    // The new unit box is centred at y = 1, so its top is at 1.5 and the hit is at 8.5; a pose
    // left over from the old box would give 9.5.
    EXPECT_NEAR(physicsOf(t.rt()).raycast(kDown)->distance, 8.5f, 1e-3f);
}

} // namespace
} // namespace tf::test
