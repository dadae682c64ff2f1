// Canvases floating over points of the world, and rows of widgets laid side by side.
#include "UiTestSupport.h"

#include "platform/core/Entity.h"
#include "platform/render/Camera.h"

namespace tf::test {
namespace {

// The main camera at the origin looking along +z, and a canvas of 100 x 20 units, 100 to the
// metre, at a point ahead; a bar fills its left half.
Json floatingScene(const glm::vec3& at) {
    const Json bar = widget("Bar", {{"anchorMin", {0, 0}}, {"anchorMax", {0.5, 1}}, {"sizeDelta", {0, 0}}},
                            Json::array({{{"type", "UiImage"}}}));
    return {{"entities",
             Json::array({{{"name", "Camera"},
                           {"tag", "MainCamera"},
                           {"components", Json::array({{{"type", "Camera"}, {"fieldOfView", 60}}})}},
                          {{"name", "Label"},
                           {"transform", {{"position", {at.x, at.y, at.z}}}},
                           {"components", Json::array({{{"type", "Canvas"}},
                                                       {{"type", "WorldCanvas"}, {"size", {100, 20}}, {"unitsPerMetre", 100}}})},
                           {"children", Json::array({bar})}}})}};
}

TEST(PinnedCanvas, SitsWhereTheCameraSeesItsEntityAtTheSizeItWouldHaveThere) {
    for (const float distance : {5.0f, 10.0f}) {
        TestRuntime t;
        t.loadInline(floatingScene({1.0f, 0.5f, distance}));
        t.frames(1);
        const Camera& camera = *Camera::main(t.rt());
        const glm::vec3 centre = *camera.worldToScreenPoint({1.0f, 0.5f, distance});
        // A metre at that distance, in pixels: the screen's height spans 2 d tan(30 degrees).
        const float metre = 720.0f / (2.0f * distance * std::tan(glm::radians(30.0f)));
        const ScreenRect bar = rectOf(t, "Bar");
        EXPECT_NEAR(bar.min.x, centre.x - 0.5f * metre, 0.01f) << distance;
        EXPECT_NEAR(bar.max.x, centre.x, 0.01f);
        EXPECT_NEAR(bar.height(), 0.2f * metre, 0.01f);
        EXPECT_NEAR(bar.center().y, centre.y, 0.01f);
    }
}

TEST(PinnedCanvas, BehindTheCameraItIsNotLaidOut) {
    TestRuntime t;
    t.loadInline(floatingScene({0.0f, 0.0f, -4.0f}));
    t.frames(1);
    EXPECT_FALSE(ui(t).rectOf(t.entity("Bar")).has_value());
}

TEST(RowLayout, PutsTheActiveChildrenSideBySideInTheirOwnSizes) {
    TestRuntime t;
    const Json row = widget("Row", at(10, 10, 400, 50), Json::array({{{"type", "RowLayout"}, {"padding", 4}, {"spacing", 6}}}),
                            Json::array({widget("A", at(200, 200, 40, 20)), widget("B", at(0, 0, 60, 30)),
                                         {{"name", "Hidden"}, {"active", false}, {"components", Json::array({{{"type", "UiRect"}}})}},
                                         widget("C", at(0, 0, 10, 10))}));
    t.loadInline(canvasScene(Json::array({row})));
    t.frames(1);
    const ScreenRect a = rectOf(t, "A"), b = rectOf(t, "B"), c = rectOf(t, "C");
    EXPECT_EQ(a.min, glm::vec2(14, 25));
    EXPECT_EQ(a.size(), glm::vec2(40, 20));
    EXPECT_EQ(b.min, glm::vec2(14 + 40 + 6, 20));
    EXPECT_EQ(c.min, glm::vec2(14 + 40 + 6 + 60 + 6, 30)) << "the hidden child takes no room";
}

} // namespace
} // namespace tf::test
