// Tests of the screen anchor that holds panels in the camera's frame.
#include "platform/core/Entity.h"
#include "platform/core/Transform.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

void expectNear(glm::vec3 got, glm::vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

TEST(ScreenAnchor, HoldsItsPlaceInFrontOfTheCameraWhereverItsParentIs) {
    TestRuntime t;
    // The parent is displaced, turned and unevenly scaled, so an offset applied in its space would
    // land the card somewhere else.
    t.loadInline(Json::parse(R"({"entities": [
        {"name": "Camera", "tag": "MainCamera", "transform": {"position": [1, 10, -4], "rotation": [60, 0, 0]},
         "components": [{"type": "Camera"}]},
        {"name": "Parent", "transform": {"position": [-25, 5, 0], "rotation": [0, 40, 0], "scale": [3, 1, 2]},
         "children": [{"name": "Card", "components": [
             {"type": "ScreenAnchor", "offset": [0.5, -0.2, 5], "turn": [-90, 0, 0]}]}]}]})"));
    const Transform& eye = t.entity("Camera").transform();
    const Transform& card = t.entity("Card").transform();
    expectNear(card.position(), eye.transformPoint({0.5f, -0.2f, 5.0f}));
    // Turned a quarter back from the camera: its up axis faces the camera.
    expectNear(card.up(), -eye.forward());

    t.entity("Parent").transform().setPosition({7, 1, 3});
    t.frames(1);
    expectNear(card.position(), eye.transformPoint({0.5f, -0.2f, 5.0f}));
    expectNear(card.up(), -eye.forward());
}

} // namespace
} // namespace tf::test
