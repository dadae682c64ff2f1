// Tests of widget layout: anchors, scaling and order.
#include "UiTestSupport.h"

#include "platform/ui/Canvas.h"

namespace tf::test {
namespace {

void expectRect(const ScreenRect& actual, const ScreenRect& expected, const std::string& what) {
    EXPECT_NEAR(actual.min.x, expected.min.x, 1e-3f) << what;
    EXPECT_NEAR(actual.min.y, expected.min.y, 1e-3f) << what;
    EXPECT_NEAR(actual.max.x, expected.max.x, 1e-3f) << what;
    EXPECT_NEAR(actual.max.y, expected.max.y, 1e-3f) << what;
}

Json layoutScene() {
    return canvasScene(
        Json::array(
            {// Stretched over the canvas, 20 units in from every edge, with a centred child.
             widget("Panel", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {-40, -40}}}, Json::array(),
                    Json::array({widget("Child", {{"sizeDelta", {100, 50}}})})),
             // Pinned to the top-right corner by its own top-right corner, 10 units inside.
             widget("Corner", {{"anchorMin", {1, 1}}, {"anchorMax", {1, 1}}, {"pivot", {1, 1}},
                               {"anchoredPosition", {-10, -10}}, {"sizeDelta", {200, 60}}}),
             // A bar along the bottom edge: stretched in x only, 48 units tall.
             widget("Bar", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 0}}, {"pivot", {0.5, 0}}, {"sizeDelta", {0, 48}}})}),
        Json{{"scaleMode", "scaleWithScreenSize"}, {"referenceResolution", {1280, 720}}, {"matchWidthOrHeight", 0.5}});
}

struct LayoutCase {
    glm::ivec2 screen;
    float scale; // pixels per canvas unit
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.screen.x << "x" << c.screen.y; }

class UiLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(UiLayout, AnchorsStretchAndPivotsPlaceAtEveryScreenSize) {
    const LayoutCase c = GetParam();
    TestRuntime t;
    t->setScreenSize(c.screen);
    t.loadInline(layoutScene());
    t.frames(1);
    const glm::vec2 screen(c.screen);
    const float s = c.scale;
    // A size delta of -40 on a stretched axis takes 20 units from each side. At scale 1.5 the
    // inset is 30 pixels, so on 1920 x 1080 the panel runs from (30, 30) to (1890, 1050).
    expectRect(rectOf(t, "Panel"), {glm::vec2(20 * s), screen - 20 * s}, "panel");
    expectRect(rectOf(t, "Child"), {screen * 0.5f - glm::vec2(50, 25) * s, screen * 0.5f + glm::vec2(50, 25) * s},
               "child");
    // The far corner sits 10 units in from the screen's corner and the near one a further 200 x 60
    // units, hence 210 and 70.
    expectRect(rectOf(t, "Corner"), {screen - glm::vec2(210, 70) * s, screen - glm::vec2(10) * s}, "corner");
    expectRect(rectOf(t, "Bar"), {{0, 0}, {screen.x, 48 * s}}, "bar");
}

// Twice the reference width at the reference height gives ratios 2 and 1; blended half and half in
// log space that is the square root of 2, not 1.5.
INSTANTIATE_TEST_SUITE_P(Screens, UiLayout,
                         ::testing::Values(LayoutCase{{1280, 720}, 1.0f}, LayoutCase{{1920, 1080}, 1.5f},
                                           // Wider than the reference: width and height blend in log space.
                                           LayoutCase{{2560, 720}, 1.41421356f}));

TEST(UiLayoutScale, ConstantPixelSizeIgnoresTheScreenAndMatchPicksAnAxis) {
    TestRuntime t;
    t->setScreenSize({1920, 1080});
    t.loadInline(canvasScene(Json::array({widget("Box", at(10, 10, 100, 40))}), Json{{"scaleFactor", 2}}));
    t.frames(1);
    // No scale mode is named, so only the factor of 2 counts: position 10 becomes 20 and the far
    // corner (110, 50) becomes (220, 100).
    expectRect(rectOf(t, "Box"), {{20, 20}, {220, 100}}, "constant pixel size");

    Canvas canvas;
    canvas.scaleMode = CanvasScaleMode::scaleWithScreenSize;
    canvas.matchWidthOrHeight = 0.0f;
    // Match 0 takes the width, 2560 / 1280 = 2; match 1 takes the height, 720 / 720 = 1.
    EXPECT_FLOAT_EQ(canvas.pixelScale({2560, 720}), 2.0f);
    canvas.matchWidthOrHeight = 1.0f;
    EXPECT_FLOAT_EQ(canvas.pixelScale({2560, 720}), 1.0f);
    // Fitting inside follows whichever side is shorter against the reference.
    canvas.scaleMode = CanvasScaleMode::fitInsideScreen;
    EXPECT_FLOAT_EQ(canvas.pixelScale({2560, 720}), 1.0f);
    // Here the width is the limit: 720 / 1280 = 0.5625, against 1280 / 720 for the height.
    EXPECT_FLOAT_EQ(canvas.pixelScale({720, 1280}), 0.5625f);
    EXPECT_FLOAT_EQ(canvas.pixelScale({1920, 1080}), 1.5f);
}

TEST(UiLayoutOrder, CanvasesDrawBySortOrderAndTreesInHierarchyOrder) {
    TestRuntime t;
    const Json red = {{"type", "UiImage"}, {"color", "#FF0000"}};
    const Json green = {{"type", "UiImage"}, {"color", "#00FF00"}};
    const Json blue = {{"type", "UiImage"}, {"color", "#0000FF"}};
    Json scene = canvasScene(Json::array({widget("Back", at(0, 0, 50, 50), Json::array({green}),
                                                 Json::array({widget("Front", at(0, 0, 20, 20), Json::array({blue}))}))}),
                             Json{{"sortOrder", 5}});
    // A second canvas created later but sorted below the first.
    scene["entities"].push_back(Json{{"name", "Under"},
                                     {"components", Json::array({Json{{"type", "Canvas"}, {"sortOrder", -1}}, red})}});
    t.loadInline(scene);
    t.frames(1);
    std::vector<float> order; // the red channel, then green, then blue, as drawn
    for (const OverlayCommand& c : t->service<Overlay>().commands())
        for (const OverlayVertex& v : c.triangles) {
            // Maps pure red, green and blue to 1, 2 and 3. Only changes are stored, so a colour
            // drawn again after another one would add an entry and fail the comparison.
            const float code = v.color.r * 1 + v.color.g * 2 + v.color.b * 3;
            if (order.empty() || order.back() != code) order.push_back(code);
        }
    EXPECT_EQ(order, (std::vector<float>{1, 2, 3}));
}

TEST(UiLayoutOrder, InactiveEntitiesAndDisabledWidgetsAreLeftOut) {
    TestRuntime t;
    Json hidden = widget("Hidden", at(0, 0, 50, 50), Json::array({Json{{"type", "UiImage"}, {"color", "#FF0000"}}}));
    hidden["active"] = false;
    t.loadInline(canvasScene(Json::array({hidden})));
    t.frames(1);
    // An inactive entity has no rectangle at all, and as it is the only widget the overlay stays
    // empty.
    EXPECT_FALSE(ui(t).rectOf(t.entity("Hidden")));
    EXPECT_TRUE(t->service<Overlay>().commands().empty());
    t.entity("Hidden").setActive(true);
    t.frames(1);
    EXPECT_FALSE(t->service<Overlay>().commands().empty());
}

} // namespace
} // namespace tf::test
