// Tests of physics across scene loads.
#include "platform/physics/Physics.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

// Shoots along +z from z = -10 at height 0, so x alone picks the target.
std::string hitName(Runtime& runtime, float x) {
    const auto hit = physicsOf(runtime).raycast({{x, 0, -10}, {0, 0, 1}});
    return hit ? hit->entity->name() : "nothing";
}

TEST(PhysicsSceneLoads, CollidersGoWithTheirSceneAndSurvivorsStay) {
    TestRuntime t;
    t.loadInline(Json::parse(R"({"entities": [
        {"name": "old", "components": [{"type": "BoxCollider"}]},
        {"name": "keeper", "transform": {"position": [3, 0, 0]}, "components": [{"type": "SphereCollider"}]}]})"),
                 "first");
    t.entity("keeper").keepAcrossLoads();
    t.frames(3);
    EXPECT_EQ(hitName(t.rt(), 0), "old");

    t.loadInline(Json::parse(R"({"entities": [
        {"name": "new", "transform": {"position": [-3, 0, 0]}, "components": [{"type": "BoxCollider"}]}]})"),
                 "second");
    // No frame runs between the load and these rays, so old colliders must be gone and new ones
    // present as soon as the load returns.
    EXPECT_EQ(hitName(t.rt(), 0), "nothing");
    EXPECT_EQ(hitName(t.rt(), 3), "keeper");
    EXPECT_EQ(hitName(t.rt(), -3), "new");
    t.frames(3);
    EXPECT_EQ(hitName(t.rt(), 3), "keeper");
}

} // namespace
} // namespace tf::test
