// Tests of the camera on screens of other shapes.
#include "platform/render/Camera.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tf::test {
namespace {

struct Screen {
    glm::ivec2 size;
    float narrowestAspect;
    bool widened;
};

class NarrowScreen : public ::testing::TestWithParam<Screen> {};

// A point on the right edge of a 4:3 view stays on the right edge of any narrower screen, and
// a tap there still finds it.
TEST_P(NarrowScreen, KeepsTheSidewaysReachOfTheNarrowestAspect) {
    const Screen screen = GetParam();
    TestRuntime t;
    t.loadInline(Json{{"entities", Json::array({{{"name", "Eye"},
                                                 {"components", Json::array({{{"type", "Camera"},
                                                                              {"fieldOfView", 50},
                                                                              {"narrowestAspect", screen.narrowestAspect}}})}}})}});
    t->setScreenSize(screen.size);
    const Camera& camera = *Camera::main(t.rt());
    EXPECT_EQ(camera.verticalFieldOfView() > 50.0f + 1e-4f, screen.widened);

    const float reach = std::max(4.0f / 3.0f, camera.aspect());
    const glm::vec3 edge{10.0f * std::tan(glm::radians(25.0f)) * reach, 0.0f, 10.0f};
    const auto point = camera.worldToScreenPoint(edge);
    ASSERT_TRUE(point);
    if (screen.widened || camera.aspect() >= 4.0f / 3.0f) EXPECT_NEAR(point->x, static_cast<float>(screen.size.x), 0.01f);
    else EXPECT_GT(point->x, static_cast<float>(screen.size.x)); // off: the edge leaves the screen

    const Ray ray = camera.screenPointToRay(glm::vec2(*point));
    EXPECT_NEAR(glm::length(glm::cross(ray.direction, glm::normalize(edge - ray.origin))), 0.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Camera, NarrowScreen,
                         ::testing::Values(Screen{{1280, 720}, 4.0f / 3.0f, false}, Screen{{960, 720}, 4.0f / 3.0f, false},
                                           Screen{{720, 1280}, 4.0f / 3.0f, true}, Screen{{800, 800}, 4.0f / 3.0f, true},
                                           Screen{{720, 1280}, 0.0f, false}));

} // namespace
} // namespace tf::test
