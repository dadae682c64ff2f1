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

    // Screens wider than 4:3 show more at the sides, so their own aspect sets the edge. At 720 by
    // 1280 the aspect is 0.5625, so 4:3 counts and the edge lies at x = 10 * 0.466 * 1.333, about
    // 6.2.
    const float reach = std::max(4.0f / 3.0f, camera.aspect());
    const glm::vec3 edge{10.0f * std::tan(glm::radians(25.0f)) * reach, 0.0f, 10.0f};
    const auto point = camera.worldToScreenPoint(edge);
    ASSERT_TRUE(point);
    // The last case, with a narrowest aspect of 0, is the one that reaches the else branch: its
    // view is not widened.
    if (screen.widened || camera.aspect() >= 4.0f / 3.0f) EXPECT_NEAR(point->x, static_cast<float>(screen.size.x), 0.01f);
    else EXPECT_GT(point->x, static_cast<float>(screen.size.x)); // off: the edge leaves the screen

    // The cross product of two unit vectors has the sine of their angle as its length, so zero
    // means the ray runs through the point.
    const Ray ray = camera.screenPointToRay(glm::vec2(*point));
    EXPECT_NEAR(glm::length(glm::cross(ray.direction, glm::normalize(edge - ray.origin))), 0.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Camera, NarrowScreen,
                         ::testing::Values(Screen{{1280, 720}, 4.0f / 3.0f, false}, Screen{{960, 720}, 4.0f / 3.0f, false},
                                           Screen{{720, 1280}, 4.0f / 3.0f, true}, Screen{{800, 800}, 4.0f / 3.0f, true},
                                           Screen{{720, 1280}, 0.0f, false}));

Json cameraEntity(const std::string& name, Json camera, const std::string& tag = "Untagged") {
    camera["type"] = "Camera";
    return {{"name", name}, {"tag", tag}, {"transform", {{"position", {1, 8, -2}}, {"rotation", {70, 10, 0}}}},
            {"components", Json::array({camera})}};
}

// Points in view land inside the camera's viewport, and the ray back through each screen point
// passes through the world point: straight along the view for an orthographic camera.
TEST(Camera, ScreenPointsAndRaysKeepToTheViewportInEitherProjection) {
    struct Case {
        const char* what;
        Json camera;
    };
    const Case cases[] = {
        {"whole window", Json::object()},
        {"bottom-right quarter", {{"viewportRect", {0.75, 0, 0.25, 0.25}}}},
        {"orthographic corner", {{"viewportRect", {0.795, 0, 0.205, 0.31}}, {"orthographic", true}, {"orthographicSize", 6}}},
        {"viewport partly off the window", {{"viewportRect", {0.5, 0.5, 1, 1}}, {"orthographic", true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestRuntime t;
        t.loadInline({{"entities", Json::array({cameraEntity("Eye", c.camera)})}});
        const Camera& camera = *Camera::main(t.rt());
        const glm::vec4 rect = camera.pixelRect();
        const glm::vec4 fractions = glm::clamp(camera.viewportRect, 0.0f, 1.0f);
        EXPECT_EQ(glm::vec2(rect), glm::round(glm::vec2(fractions) * glm::vec2(1280, 720)));
        EXPECT_LE(rect.x + rect.z, 1280.0f);
        EXPECT_LE(rect.y + rect.w, 720.0f);
        for (const glm::vec3 world : {glm::vec3(1, 0, 1), glm::vec3(2.5f, 0.5f, 0.5f), glm::vec3(0, 0, 2)}) {
            const auto point = camera.worldToScreenPoint(world);
            ASSERT_TRUE(point);
            EXPECT_GE(point->x, rect.x);
            EXPECT_LE(point->x, rect.x + rect.z);
            EXPECT_GE(point->y, rect.y);
            EXPECT_LE(point->y, rect.y + rect.w);
            const Ray ray = camera.screenPointToRay(glm::vec2(*point));
            EXPECT_NEAR(glm::length(glm::cross(ray.direction, glm::normalize(world - ray.origin))), 0.0f, 1e-4f);
            if (camera.orthographic) {
                EXPECT_NEAR(glm::dot(ray.direction, camera.transform().forward()), 1.0f, 1e-5f);
            }
        }
        EXPECT_FALSE(camera.worldToScreenPoint(camera.transform().position() - camera.transform().forward()))
            << "behind the camera";
    }
}

TEST(Camera, OnlyCamerasThatMayBeMainServeTapsAndAllDrawByDepth) {
    TestRuntime t;
    t.loadInline({{"entities", Json::array({cameraEntity("Minimap", {{"depth", 1}, {"canBeMain", false}}, "MainCamera"),
                                            cameraEntity("Overlay", {{"depth", 2}, {"clearFlags", "depthOnly"}}),
                                            cameraEntity("Eye", Json::object())})}});
    EXPECT_EQ(&Camera::main(t.rt())->entity(), &t.entity("Overlay")) << "the first that may be main";
    std::vector<std::string> order;
    for (const Camera* c : Camera::drawOrder(t.rt())) order.push_back(c->entity().name());
    EXPECT_EQ(order, (std::vector<std::string>{"Eye", "Minimap", "Overlay"}));

    t.entity("Overlay").setActive(false);
    EXPECT_EQ(&Camera::main(t.rt())->entity(), &t.entity("Eye"));
    t.entity("Eye").getComponent<Camera>()->setEnabled(false);
    EXPECT_EQ(Camera::main(t.rt()), nullptr) << "the minimap never stands in";
    EXPECT_EQ(Camera::drawOrder(t.rt()).size(), 1u);
}

} // namespace
} // namespace tf::test
