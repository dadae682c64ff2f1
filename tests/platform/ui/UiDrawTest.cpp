// Tests of widget drawing: fills, panels, effects and the cursor.
#include "UiTestSupport.h"

#include "platform/ui/widgets/UiImage.h"

namespace tf::test {
namespace {

// Must equal the colour written in the fill and panel scenes: it is how their vertices are found
// among all that is drawn.
const Color kFill{0.2f, 0.4f, 0.6f, 1.0f};

struct FillCase {
    const char* method;
    const char* origin;
    float amount;
    ScreenRect covered; // bounds of what is drawn
};

void PrintTo(const FillCase& c, std::ostream* os) { *os << c.method << " from " << c.origin << " at " << c.amount; }

class UiFill : public ::testing::TestWithParam<FillCase> {};

// A 200 x 100 image at (100, 100), filled partly.
TEST_P(UiFill, CoversTheFilledShareOfTheRect) {
    const FillCase& c = GetParam();
    TestRuntime t;
    const Json image = {{"type", "UiImage"}, {"color", {0.2, 0.4, 0.6, 1}}, {"fillAmount", c.amount},
                        {"fillMethod", c.method}, {"fillOrigin", c.origin}};
    t.loadInline(canvasScene(Json::array({widget("Bar", at(100, 100, 200, 100), Json::array({image}))})));
    t.frames(1);
    const std::vector<OverlayVertex> drawn = verticesColored(t, kFill);
    // Bounds alone cannot tell every case apart: from the bottom, an eighth and a quarter cover
    // the same rectangle, but 2500 against 5000 square pixels.
    EXPECT_NEAR(area(drawn), 200.0f * 100.0f * c.amount, 1.0f);
    const ScreenRect b = bounds(drawn);
    EXPECT_NEAR(b.min.x, c.covered.min.x, 1e-3f);
    EXPECT_NEAR(b.min.y, c.covered.min.y, 1e-3f);
    EXPECT_NEAR(b.max.x, c.covered.max.x, 1e-3f);
    EXPECT_NEAR(b.max.y, c.covered.max.y, 1e-3f);
}

// A quarter from the right keeps 50 of the 200 pixels in x, so 250 to 300, and 0.3 from the bottom
// keeps 30 of 100 in y. Radial fills turn about the centre (200, 150); three quarters from the
// bottom already touch all four sides, so their bounds are the full image.
INSTANTIATE_TEST_SUITE_P(
    Cases, UiFill,
    ::testing::Values(FillCase{"horizontal", "left", 0.5f, {{100, 100}, {200, 200}}},
                      FillCase{"horizontal", "right", 0.25f, {{250, 100}, {300, 200}}},
                      FillCase{"vertical", "bottom", 0.3f, {{100, 100}, {300, 130}}},
                      FillCase{"vertical", "top", 0.5f, {{100, 150}, {300, 200}}},
                      // Clockwise from the bottom: an eighth reaches the bottom-left corner, a quarter the left side.
                      FillCase{"radial360", "bottom", 0.125f, {{100, 100}, {200, 150}}},
                      FillCase{"radial360", "bottom", 0.25f, {{100, 100}, {200, 150}}},
                      FillCase{"radial360", "bottom", 0.75f, {{100, 100}, {300, 200}}},
                      FillCase{"radial360", "left", 0.5f, {{100, 150}, {300, 200}}}));

TEST(UiFillTexture, HalfAHorizontalSpriteStopsHalfwayAcrossTheTexture) {
    TestRuntime t;
    t.loadInline(canvasScene(Json::array({widget("Bar", at(0, 0, 200, 20),
                                                 Json::array({Json{{"type", "UiImage"}, {"fillAmount", 0.5}}}))})));
    auto picture = std::make_shared<Image>();
    picture->width = picture->height = 4;
    picture->rgba.assign(4 * 4 * 4, 200);
    // Set after loading, since the picture exists only in memory; the frame run next draws with
    // it.
    t.entity("Bar").getComponent<UiImage>()->sprite.asset = picture;
    t.frames(1);
    const auto& commands = t->service<Overlay>().commands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].image, picture);
    glm::vec2 uvMax(0.0f), uvMin(1.0f);
    for (const OverlayVertex& v : commands[0].triangles) {
        uvMax = glm::max(uvMax, v.uv);
        uvMin = glm::min(uvMin, v.uv);
    }
    EXPECT_EQ(bounds(commands[0].triangles), (ScreenRect{{0, 0}, {100, 20}}));
    EXPECT_EQ(uvMin, glm::vec2(0.0f, 0.0f));
    // The texture is cut along with the rectangle, not squeezed into it: u ends at 0.5 where x
    // ends at 100 of 200.
    EXPECT_EQ(uvMax, glm::vec2(0.5f, 1.0f));
}

TEST(UiPanel, RoundedCornersAreNineQuadsOverAnAntialiasedMask) {
    TestRuntime t;
    t.loadInline(canvasScene(Json::array({widget(
        "Card", at(100, 100, 200, 100), Json::array({Json{{"type", "UiImage"}, {"color", {0.2, 0.4, 0.6, 1}}, {"cornerRadius", 12}}}))})));
    t.frames(1);
    const std::vector<OverlayVertex> drawn = verticesColored(t, kFill);
    ASSERT_EQ(drawn.size(), 9u * 6u);
    EXPECT_EQ(bounds(drawn), (ScreenRect{{100, 100}, {300, 200}}));
    const Image& mask = *t->service<Overlay>().commands().front().image;
    // The outermost corner texel is clear, the middle is solid.
    auto alphaAt = [&](glm::vec2 uv) {
        // A coordinate of 1 would land one past the last texel, so the index is held to the size
        // minus one.
        const int x = std::min(mask.width - 1, static_cast<int>(uv.x * mask.width));
        const int y = std::min(mask.height - 1, static_cast<int>(uv.y * mask.height));
        return mask.rgba[(static_cast<std::size_t>(y) * mask.width + x) * 4 + 3];
    };
    EXPECT_EQ(alphaAt(drawn[0].uv), 0); // bottom-left vertex of the bottom-left corner
    // Quads come as a 3 x 3 grid of six vertices each, so the fifth one starts at vertex 24.
    const OverlayVertex& middle = drawn[4 * 6]; // the centre quad
    EXPECT_EQ(alphaAt(middle.uv), 255);
}

TEST(UiEffects, OutlineDrawsFourShiftedCopiesBehindAndGroupsFade) {
    TestRuntime t;
    const Json text = {{"type", "UiText"}, {"text", "I"}, {"color", {1, 1, 1, 1}}, {"fontSize", 30}};
    const Json outline = {{"type", "UiOutline"}, {"effectColor", {0, 0, 0, 0.5}}, {"effectDistance", {2, -2}}};
    const Json group = {{"type", "CanvasGroup"}, {"alpha", 0.5}};
    t.loadInline(canvasScene(Json::array({widget("Title", at(100, 100, 200, 60), Json::array({group, text, outline}))})));
    t.frames(1);
    std::vector<OverlayVertex> all;
    for (const OverlayCommand& c : t->service<Overlay>().commands())
        all.insert(all.end(), c.triangles.begin(), c.triangles.end());
    ASSERT_EQ(all.size(), 5u * 6u);
    // The text itself comes last, after its outline copies, so its one glyph is the final six
    // vertices.
    const ScreenRect glyph = bounds({all.end() - 6, all.end()});
    for (int copy = 0; copy < 4; ++copy) {
        const std::vector<OverlayVertex> quad(all.begin() + copy * 6, all.begin() + copy * 6 + 6);
        const glm::vec2 shift = bounds(quad).min - glyph.min;
        EXPECT_EQ(glm::abs(shift), glm::vec2(2, 2));
        // The outline's alpha of 0.5 is multiplied by the group's 0.5, giving 0.25; the white text
        // ends at 1 x 0.5.
        EXPECT_EQ(quad[0].color, (Color{0, 0, 0, 0.25f}));
    }
    EXPECT_EQ(all.back().color, (Color{1, 1, 1, 0.5f}));
}

TEST(UiCursor, DrawsOverTheWidgetsWithItsHotspotOnTheMouse) {
    TestRuntime t;
    t.loadInline(canvasScene(Json::array({widget("Panel", at(0, 0, 400, 400), Json::array({Json{{"type", "UiImage"}}}))})));
    auto arrow = std::make_shared<Image>();
    arrow->width = 16;
    arrow->height = 24;
    arrow->rgba.assign(16 * 24 * 4, 255);
    bool custom = false;
    ui(t).cursorChanged = [&](bool on) { custom = on; };
    ui(t).setCursor(arrow, {4, 2});
    EXPECT_TRUE(custom);
    script(t, Json::array({Json{{"frame", 1}, {"mouseMove", {200, 300}}}}));
    t.frames(1);
    // The cursor comes last, so it covers the panel. With the mouse at (200, 300), its top is at
    // 300 + 2 and its bottom 24 lower, at 278.
    const OverlayCommand& last = t->service<Overlay>().commands().back();
    EXPECT_EQ(last.image, arrow);
    // The image's top-left sits 4 left of and 2 above the pointer.
    EXPECT_EQ(bounds(last.triangles), (ScreenRect{{196, 278}, {212, 302}}));
    ui(t).clearCursor();
    EXPECT_FALSE(custom);
    t.frames(1);
    EXPECT_NE(t->service<Overlay>().commands().back().image, arrow);
}

} // namespace
} // namespace tf::test
