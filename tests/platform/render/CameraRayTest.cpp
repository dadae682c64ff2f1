// Tests of rays from the main camera into the physics world.
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

// A camera high behind the field, looking down at the ground with three things on it.
constexpr const char* kField = R"({"entities": [
    {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 10, -10], "rotation": [45, 0, 0]},
     "components": [{"type": "Camera", "fieldOfView": 50}]},
    {"name": "Ground", "components": [{"type": "PlaneCollider", "size": [40, 40]}]},
    {"name": "A", "transform": {"position": [-3, 0.5, 0]}, "components": [{"type": "BoxCollider"}]},
    {"name": "B", "transform": {"position": [2, 0.5, 3]}, "components": [{"type": "BoxCollider"}]},
    {"name": "C", "transform": {"position": [0, 1, -2]}, "components": [{"type": "SphereCollider"}]}]})";

TEST(PhysicsCameraRay, AnEntitysScreenPointCastsBackOntoIt) {
    TestRuntime t;
    t.loadInline(Json::parse(kField));
    const Camera* camera = Camera::main(t.rt());
    ASSERT_NE(camera, nullptr);
    const Input& input = t->service<Input>();
    for (const char* name : {"A", "B", "C"}) {
        SCOPED_TRACE(name);
        const auto point = input.screenPointOf(t.entity(name));
        ASSERT_TRUE(point);
        const auto hit = physicsOf(t.rt()).raycast(camera->screenPointToRay(*point));
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->entity, &t.entity(name));
    }
}

TEST(PhysicsCameraRay, AScriptedTapOnAnEntityLandsOnIt) {
    TestRuntime t;
    t.loadInline(Json::parse(kField));
    Input& input = t->service<Input>();
    input.addSource(InputScript::parse(Json::parse(R"([{"frame": 1, "tap": {"name": "B"}}])"), "tap", t.rt()));
    t.frames(1);
    ASSERT_EQ(input.touchCount(), 1);
    const glm::vec2 touch = input.touches()[0].position;
    EXPECT_EQ(touch, *input.screenPointOf(t.entity("B")));
    const auto hit = physicsOf(t.rt()).raycast(Camera::main(t.rt())->screenPointToRay(touch));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->entity->name(), "B");
}

} // namespace
} // namespace tf::test
