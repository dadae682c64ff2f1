// Tests of rigid bodies: gravity, forces, velocity and the kinematic switch.
#include "PhysicsTestComponents.h"
#include "platform/physics/Physics.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tf::test {
namespace {

constexpr float kStep = Time::kPhysicsStep;

void steps(TestRuntime& t, int n) { t.frames(n, kStep); } // one physics step per frame

// Both the entity and its Rigidbody must exist, since the component pointer is dereferenced
// unchecked.
Rigidbody& bodyOf(TestRuntime& t, const std::string& name) { return *t.entity(name).getComponent<Rigidbody>(); }

// An arrow with a trigger tip above wide ground, turned 30 degrees to the right; it sticks where
// its tip first touches the ground.
constexpr const char* kRange = R"({"entities": [
    {"name": "Ground", "components": [{"type": "PlaneCollider", "size": [100, 100]}]},
    {"name": "arrow", "transform": {"position": [1, 2, -3], "rotation": [0, 30, 0]},
     "components": [{"type": "Rigidbody"}, {"type": "SphereCollider", "radius": 0.1, "isTrigger": true},
                    {"type": "TouchLog", "stickTo": "Ground"}]}]})";

TEST(PhysicsRigidbody, RelativeForceLaunchesABallisticArcThatLandsWhereTheStepsPredict) {
    registerPhysicsTestTypes();
    TestRuntime t;
    t.loadInline(Json::parse(kRange));
    Entity& arrow = t.entity("arrow");
    // The push is given in the arrow's own axes and waits for the next step. The prediction below
    // therefore turns the same vector by the arrow's 30 degrees before using it.
    arrow.getComponent<Rigidbody>()->addRelativeForce({0, 120, 550});

    // The force acts through the first step only; after that only gravity does.
    constexpr float mass = 1.0f;
    const glm::vec3 force = Transform::fromEuler({0, 30, 0}) * glm::vec3(0, 120, 550);
    glm::vec3 position = arrow.transform().position();
    // Gravity already counts in the step that takes the force. With a 0.02 step the upward speed
    // starts at (120 - 9.81) * 0.02, about 2.2, and the tip gets down to 0.1 in step 45.
    glm::vec3 velocity = (force / mass + Physics::gravity()) * kStep;
    position += velocity * kStep;
    int flightSteps = 1;
    while (position.y > 0.1f) { // the tip's radius above the ground
        velocity += Physics::gravity() * kStep;
        position += velocity * kStep;
        ++flightSteps;
    }
    ASSERT_GT(flightSteps, 20); // a real arc, not a drop

    // Stopping one step short and then taking exactly one more pins the landing to a single step:
    // the journal must be empty before it and hold the touch after it.
    steps(t, flightSteps - 1);
    EXPECT_TRUE(t->shared<Journal>().events.empty()) << "touched down early";
    steps(t, 1);
    EXPECT_EQ(t->shared<Journal>().events, std::vector<std::string>{"arrow>Ground"});
    steps(t, 10); // stuck: it stays where it landed
    EXPECT_LT(glm::distance(arrow.transform().position(), position), 1e-3f);
    EXPECT_TRUE(arrow.getComponent<Rigidbody>()->isKinematic);
}

struct MotionCase {
    const char* name;
    const char* body; // the Rigidbody's fields
    glm::vec3 force;  // added once, before the first step
    glm::vec3 velocity; // after ten steps
};

// Each row gives the speed after ten steps. At a 0.02 step, falling gives -1.962, and the lone
// push gives 100 * 0.02 / 5 = 0.4 because it is spent in the first step. Drag divides by 1 + drag
// * step each time, so 10 / 1.04^10 is about 6.76; multiplying by 0.96 instead would give 6.65 and
// fail the 1e-4 tolerance.
const MotionCase kMotions[] = {
    {"falls", R"({})", {0, 0, 0}, {0, -9.81f * 10 * kStep, 0}},
    {"drag without gravity", R"({"useGravity": false, "drag": 2, "velocity": [10, 0, 0]})", {0, 0, 0},
     {10.0f / std::pow(1.0f + 2 * kStep, 10.0f), 0, 0}},
    {"a force acts for one step only", R"({"useGravity": false, "mass": 5})", {0, 0, 100}, {0, 0, 100 * kStep / 5}},
    {"kinematic ignores gravity and forces", R"({"isKinematic": true})", {0, 0, 100}, {0, 0, 0}},
};

TEST(PhysicsRigidbody, VelocityFollowsGravityDragAndForces) {
    for (const MotionCase& c : kMotions) {
        SCOPED_TRACE(c.name);
        Json body = Json::parse(c.body);
        // The rows list only the fields that differ from the defaults, so the type is added here,
        // even to the empty object of the first row.
        body["type"] = "Rigidbody";
        TestRuntime t;
        // A brace list made up only of string-led pairs becomes a JSON object and any other list
        // an array. The nesting depth therefore decides that entities and components come out as
        // arrays.
        t.loadInline(Json{{"entities", {{{"name", "ball"}, {"components", {body, {{"type", "SphereCollider"}}}}}}}});
        bodyOf(t, "ball").addForce(c.force);
        steps(t, 10);
        EXPECT_LT(glm::distance(bodyOf(t, "ball").velocity, c.velocity), 1e-4f);
    }
}

TEST(PhysicsRigidbody, ABoxDroppedOnTheGroundComesToRestOnTop) {
    TestRuntime t;
    t.loadInline(Json::parse(R"({"entities": [
        {"name": "ground", "components": [{"type": "PlaneCollider"}]},
        {"name": "crate", "transform": {"position": [0, 3, 0]},
         "components": [{"type": "Rigidbody", "mass": 2}, {"type": "BoxCollider"}]}]})"));
    // Falling the 2.5 units takes about 0.7 seconds; 150 steps of 0.02 are 3 seconds, which leaves
    // time to settle. The centre then rests half a box height above the ground.
    steps(t, 150);
    EXPECT_NEAR(t.entity("crate").transform().position().y, 0.5f, 0.02f);
    EXPECT_LT(glm::length(bodyOf(t, "crate").velocity), 0.05f);
}

TEST(PhysicsRigidbody, AKinematicBodyRidesItsCarrierAndFliesOnWhenReleased) {
    registerPhysicsTestTypes();
    TestRuntime t;
    t.loadInline(Json::parse(R"({"entities": [
        {"name": "cart", "transform": {"position": [0, 1, 0]},
         "components": [{"type": "Carrier", "velocity": [5, 0, 0]}],
         "children": [{"name": "crate", "transform": {"position": [0, 1, 0]},
                       "components": [{"type": "Rigidbody", "isKinematic": true}, {"type": "BoxCollider"}]}]}]})"));
    Entity& crate = t.entity("crate");
    steps(t, 10);
    // Ten steps at speed 5 carry the cart 1 unit along x, and the crate's height is the cart's 1
    // plus its own local 1.
    EXPECT_LT(glm::distance(crate.transform().position(), glm::vec3(1, 2, 0)), 1e-4f);
    // The scene gives the crate no velocity; the value has to come from how its carrier moves it.
    // This is the speed it must keep once released.
    EXPECT_LT(glm::distance(bodyOf(t, "crate").velocity, glm::vec3(5, 0, 0)), 1e-3f);

    // Released, it keeps the cart's speed and falls; moving the stopped cart no longer drags it.
    bodyOf(t, "crate").setKinematic(false);
    t.entity("cart").getComponent<Carrier>()->velocity = {0, 0, 0};
    steps(t, 5);
    // The crate is still a child of the cart, so a plain parent transform would carry it 10 units
    // along and leave it near x = 12 instead of 2.
    t.entity("cart").transform().translate({10, 0, 0}, Space::World);
    steps(t, 5);
    float drop = 0.0f;
    // Adds up the fall step by step: step k moves the crate by its speed after k steps, 9.81 * k *
    // step, times the step. Over ten steps that is 9.81 * 0.0004 * 55, about 0.216. The closed
    // formula for a steady fall would give 0.196 and miss the tolerance.
    for (int k = 1; k <= 10; ++k) drop += 9.81f * kStep * static_cast<float>(k) * kStep;
    EXPECT_LT(glm::distance(crate.transform().position(), glm::vec3(2, 2 - drop, 0)), 1e-3f);
    EXPECT_EQ(crate.parent(), &t.entity("cart"));
}

TEST(PhysicsRigidbody, VelocityShowsInTheStateDump) {
    TestRuntime t;
    t.loadInline(Json::parse(R"({"entities": [{"name": "ball", "components": [{"type": "Rigidbody"}]}]})"));
    steps(t, 5);
    Rigidbody& body = bodyOf(t, "ball");
    const TypeInfo* info = TypeRegistry::instance().of(body);
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->name, "Rigidbody");
    const Json fields = info->writeFields(info->fromComponent(body));
    EXPECT_EQ(fields["velocity"], FieldCodec<glm::vec3>::write(bodyOf(t, "ball").velocity));
    EXPECT_NEAR(fields["velocity"][1].get<float>(), -9.81f * 5 * kStep, 1e-4f);
}

} // namespace
} // namespace tf::test
