// Tests of physics ray casts.
#include "platform/physics/Physics.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

// Slack for rounding, in scene units; it serves for points, normals and distances alike.
constexpr float kClose = 1e-3f;

struct ShapeCase {
    const char* name;
    const char* entities; // the entity to hit is named "target"
    Ray ray;
    glm::vec3 point;
    glm::vec3 normal;
};

// Worked examples: the scaled box has its centre at -1 * 3 = -3 and a half depth of 1.5, so its
// front is at -4.5. The sphere has radius 2 and is met 1 above its middle, at z = -sqrt(4 - 1) =
// -1.732; dividing that point by the radius gives the normal. The inline mesh is wound so that its
// corners give a normal along +z, yet the expected one is -z, against the ray.
const ShapeCase kShapes[] = {
    {"box", R"([{"name": "target", "components": [{"type": "BoxCollider", "size": [2, 2, 2]}]}])",
     {{0, 0, -10}, {0, 0, 1}}, {0, 0, -1}, {0, 0, -1}},
    {"turned box", R"([{"name": "target", "transform": {"rotation": [0, 90, 0]},
        "components": [{"type": "BoxCollider", "size": [4, 2, 2]}]}])",
     {{0, 0, -10}, {0, 0, 1}}, {0, 0, -2}, {0, 0, -1}},
    {"scaled box off centre", R"([{"name": "target", "transform": {"scale": [1, 1, 3]},
        "components": [{"type": "BoxCollider", "size": [1, 1, 1], "center": [0, 0, -1]}]}])",
     {{0, 0, -10}, {0, 0, 1}}, {0, 0, -4.5f}, {0, 0, -1}},
    {"box under a scaled parent", R"([{"name": "parent", "transform": {"scale": [2, 2, 2]},
        "children": [{"name": "target", "transform": {"position": [0, 0, 1]},
                      "components": [{"type": "BoxCollider", "size": [1, 1, 1]}]}]}])",
     {{0, 0, -10}, {0, 0, 1}}, {0, 0, 1}, {0, 0, -1}},
    // An uneven scale grows a sphere by its largest axis; hit off its middle, the normal leans.
    {"sphere", R"([{"name": "target", "transform": {"scale": [2, 1, 1]},
        "components": [{"type": "SphereCollider", "radius": 1}]}])",
     {{0, 1, -10}, {0, 0, 1}}, {0, 1, -1.7320508f}, {0, 0.5f, -0.8660254f}},
    {"ball on a body, off its centre", R"([{"name": "target", "components": [{"type": "Rigidbody", "isKinematic": true},
        {"type": "SphereCollider", "radius": 1, "center": [0, 0, 2]}]}])",
     {{0, 0.5f, -10}, {0, 0, 1}}, {0, 0.5f, 1.1339746f}, {0, 0.5f, -0.8660254f}},
    {"capsule along z, tip first", R"([{"name": "target",
        "components": [{"type": "CapsuleCollider", "radius": 0.5, "height": 4, "direction": 2}]}])",
     {{0, 0, -10}, {0, 0, 1}}, {0, 0, -2}, {0, 0, -1}},
    {"standing capsule, from the side", R"([{"name": "target",
        "components": [{"type": "CapsuleCollider", "radius": 0.5, "height": 4}]}])",
     {{0, 1.2f, -10}, {0, 0, 1}}, {0, 1.2f, -0.5f}, {0, 0, -1}},
    {"ground plane from above", R"([{"name": "target", "transform": {"position": [0, -1, 0]},
        "components": [{"type": "PlaneCollider", "size": [10, 10]}]}])",
     {{1, 9, 2}, {0, -1, 0}}, {1, -1, 2}, {0, 1, 0}},
    {"plane stood up to face the ray", R"([{"name": "target", "transform": {"rotation": [-90, 0, 0]},
        "components": [{"type": "PlaneCollider", "size": [2, 2]}]}])",
     {{0.5f, 0.5f, -10}, {0, 0, 1}}, {0.5f, 0.5f, 0}, {0, 0, -1}},
    {"inline mesh", R"([{"name": "target", "components": [{"type": "MeshCollider",
        "vertices": [[-1, -1, 1], [1, -1, 1], [0, 1, 1]], "triangles": [0, 1, 2]}]}])",
     {{0, 0, -10}, {0, 0, 1}}, {0, 0, 1}, {0, 0, -1}},
};

void expectNear(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
    EXPECT_LT(glm::distance(actual, expected), kClose)
        << what << " (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

TEST(PhysicsRaycast, ReportsPointNormalAndDistanceOnEveryShape) {
    for (const ShapeCase& c : kShapes) {
        SCOPED_TRACE(c.name);
        TestRuntime t;
        // The table holds bare entity lists, so each one is wrapped into a scene here.
        t.loadInline(Json{{"entities", Json::parse(c.entities)}});
        const auto hit = physicsOf(t.rt()).raycast(c.ray);
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->entity, &t.entity("target"));
        expectNear(hit->point, c.point, "point");
        expectNear(hit->normal, c.normal, "normal");
        // The rays have directions of length 1, so the distance along the ray equals the plain
        // distance from its origin to the point.
        EXPECT_NEAR(hit->distance, glm::distance(c.ray.origin, c.point), kClose);
    }
}

// Along +z: a plain entity, an inactive box, a disabled box, a trigger, then three solid boxes
// made farthest first.
constexpr const char* kCorridor = R"({"entities": [
    {"name": "plain", "transform": {"position": [0, 0, 1]}},
    {"name": "inactive", "active": false, "transform": {"position": [0, 0, 2]},
     "components": [{"type": "BoxCollider"}]},
    {"name": "disabled", "transform": {"position": [0, 0, 3]},
     "components": [{"type": "BoxCollider", "enabled": false}]},
    {"name": "trigger", "transform": {"position": [0, 0, 4]},
     "components": [{"type": "BoxCollider", "isTrigger": true}]},
    {"name": "far", "transform": {"position": [0, 0, 15]}, "components": [{"type": "BoxCollider"}]},
    {"name": "near", "transform": {"position": [0, 0, 5]}, "components": [{"type": "SphereCollider"}]},
    {"name": "middle", "transform": {"position": [0, 0, 10]}, "components": [{"type": "BoxCollider"}]}]})";

TEST(PhysicsRaycast, HitsTheNearestSolidColliderAndPassesTheRest) {
    TestRuntime t;
    t.loadInline(Json::parse(kCorridor));
    const Physics& physics = physicsOf(t.rt());
    const Ray ray{{0, 0, 0}, {0, 0, 1}};

    auto hit = physics.raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->entity->name(), "near");
    // The sphere at z = 5 has a radius of 0.5. The trigger at z = 4 would have been met at 3.5,
    // had it counted.
    EXPECT_NEAR(hit->distance, 4.5f, kClose);

    // Activity changes count at once, without waiting for a step.
    t.entity("near").setActive(false);
    // This box at z = 2 now stands in front of everything else that is solid, so it must be the
    // next hit.
    t.entity("inactive").setActive(true);
    hit = physics.raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->entity->name(), "inactive");

    t.entity("inactive").setActive(false);
    // The box at z = 3 takes its turn, with the one at z = 2 switched off again so that it does
    // not hide this one. The trigger behind it still plays no part.
    t.entity("disabled").components().front()->setEnabled(true);
    hit = physics.raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->entity->name(), "disabled");
}

TEST(PhysicsRaycast, StopsAtMaxDistance) {
    TestRuntime t;
    t.loadInline(Json::parse(kCorridor));
    const Physics& physics = physicsOf(t.rt());
    const Ray ray{{0, 0, 0}, {0, 0, 1}};
    // The nearest surface is at 4.5, so a limit of 4.4 falls just short and 4.6 just reaches it.
    EXPECT_FALSE(physics.raycast(ray, 4.4f));
    EXPECT_TRUE(physics.raycast(ray, 4.6f));
    // Every collider lies on the +z side, so the opposite direction finds nothing even without a
    // limit.
    EXPECT_FALSE(physics.raycast({{0, 0, 0}, {0, 0, -1}}));
}

TEST(PhysicsRaycast, StaticCollidersFollowTheirEntityAndItsParent) {
    TestRuntime t;
    t.loadInline(Json::parse(R"({"entities": [{"name": "holder", "children": [
        {"name": "box", "transform": {"position": [0, 0, 5]}, "components": [{"type": "BoxCollider"}]}]}]})"));
    const Physics& physics = physicsOf(t.rt());
    const Ray ray{{3, 0, 0}, {0, 0, 1}};
    const auto distanceAfterStep = [&]() -> float {
        t.frames(1, Time::kPhysicsStep);
        const auto hit = physics.raycast(ray);
        return hit ? hit->distance : -1.0f;
    };
    EXPECT_EQ(distanceAfterStep(), -1.0f);

    t.entity("box").transform().setLocalPosition({3, 0, 5});
    ASSERT_TRUE(physics.raycast(ray)) << "a collider without a body is seen where it was moved, before the step";
    EXPECT_NEAR(physics.raycast(ray)->distance, 4.5f, kClose);
    EXPECT_NEAR(distanceAfterStep(), 4.5f, kClose);

    t.entity("holder").transform().setPosition({0, 0, 2});
    EXPECT_NEAR(distanceAfterStep(), 6.5f, kClose);

    t.entity("holder").transform().setLocalScale({1, 1, 3});
    EXPECT_NEAR(distanceAfterStep(), 15.5f, kClose); // centre at z = 2 + 15, half depth 1.5
}

} // namespace
} // namespace tf::test
