// Tests of 3D text turned into world sprites.
#include "platform/render/Camera.h"
#include "platform/render/TextMesh.h"
#include "platform/render/WorldSprites.h"
#include "platform/scene/Assets.h"
#include "platform/ui/text/Font.h"
#include "platform/ui/text/TextLayout.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tf::test {
namespace {

// Two triangles make one glyph's quad, so glyph n owns vertices 6n to 6n + 5. Line breaks take no
// slot: "Hi\nHi" gives 24 vertices, and its second H is glyph 2.
constexpr std::size_t kVerticesPerGlyph = 6;

// Starts inside out so that the first vertex sets both corners. With no vertices the size stays
// hugely negative, so an absent glyph cannot pass for a small one.
struct Box {
    glm::vec3 min{1e9f};
    glm::vec3 max{-1e9f};
    glm::vec3 size() const { return max - min; }
    glm::vec3 centre() const { return (min + max) * 0.5f; }
};

// Give a count whenever from is not 0. The default count is the largest size_t, so from + count
// would wrap round to from - 1 and the loop would visit nothing. A range that runs past the end is
// cut to the vertices there are.
Box boundsOf(const std::vector<WorldVertex>& vertices, std::size_t from = 0, std::size_t count = ~std::size_t{0}) {
    Box b;
    for (std::size_t i = from; i < std::min(vertices.size(), from + count); ++i) {
        b.min = glm::min(b.min, vertices[i].position);
        b.max = glm::max(b.max, vertices[i].position);
    }
    return b;
}

class WorldText : public ::testing::Test {
protected:
    TestRuntime t;

    // One text entity (and whatever else is given) in a fresh scene, one frame in.
    void show(Json text, Json transform = Json::object(), Json extra = Json::array()) {
        // The type is filled in here, so callers pass only the fields they care about.
        text["type"] = "TextMesh";
        Json entities = Json::array({Json{{"name", "label"}, {"transform", transform}, {"components", Json::array({text})}}});
        for (const Json& e : extra) entities.push_back(e);
        t.loadInline(Json{{"entities", entities}});
        t.frames(1);
    }
    // Joins the batches left by the latest frame, so step a frame after changing the text before
    // calling it. The result is a copy and stays valid while later frames rebuild the batches.
    std::vector<WorldVertex> vertices() {
        std::vector<WorldVertex> all;
        for (const WorldBatch& b : t->service<WorldSprites>().batches())
            all.insert(all.end(), b.triangles.begin(), b.triangles.end());
        return all;
    }
    // Most tests leave the font field out and still measure against this one, so they hold only
    // while it is also the font a TextMesh uses by default.
    const Font& bold() { return *t->service<Assets>().load<Font>("fonts/DejaVuSans-Bold.ttf"); }
};

TEST_F(WorldText, GlyphsScaleWithCharacterSizeAndFontSize) {
    struct Case {
        float characterSize;
        int fontSize;
        float lineSpacing;
        int bakedAt;
    };
    // The fourth case shows that a fontSize of 0 is baked at 40. The third bakes at twice the
    // first one's pixels but at half the units per pixel, so both have the same nominal height: 20
    // * 0.05 = 10 * 0.1.
    const Case cases[] = {{1.0f, 10, 1.0f, 10}, {2.0f, 10, 1.0f, 10}, {0.5f, 20, 1.0f, 20}, {1.0f, 0, 1.0f, 40}, {1.0f, 40, 1.5f, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.characterSize << " at " << c.fontSize << " spaced " << c.lineSpacing);
        show({{"text", "Hi\nHi"}, {"characterSize", c.characterSize}, {"fontSize", c.fontSize}, {"lineSpacing", c.lineSpacing}});
        const std::vector<WorldVertex> v = vertices();
        ASSERT_EQ(v.size(), 4 * kVerticesPerGlyph);
        const float unitsPerPixel = c.characterSize * 0.1f;
        const Box firstH = boundsOf(v, 0, kVerticesPerGlyph);
        const Box secondH = boundsOf(v, 2 * kVerticesPerGlyph, kVerticesPerGlyph);
        EXPECT_NEAR(firstH.size().y, bold().glyph(U'H', c.bakedAt).size.y * unitsPerPixel, 1e-4f);
        // The line step is rounded to whole pixels before it is scaled to units. A line height of
        // 47 at spacing 1.5 would give 70.5, rounded to 71, or 7.1 units at characterSize 1.
        const float lineStep = std::round(bold().lineMetrics(c.bakedAt).lineHeight * c.lineSpacing);
        // Comparing the tops of the same letter cancels the glyph's own offset within its line and
        // leaves the line step alone.
        EXPECT_NEAR(firstH.max.y - secondH.max.y, lineStep * unitsPerPixel, 1e-4f);
        EXPECT_FLOAT_EQ(boundsOf(v).size().z, 0.0f) << "flat in the entity's xy plane";
    }
    // Ten pixels to the unit: a capital at characterSize 1 and fontSize 10 stands about 0.73 tall.
    show({{"text", "H"}, {"characterSize", 1}, {"fontSize", 10}});
    EXPECT_NEAR(boundsOf(vertices()).size().y, 0.73f, 0.1f);
}

TEST_F(WorldText, AnchorsPlaceTheBlockOnTheEntity) {
    struct Case {
        const char* anchor;
        glm::vec2 blockCentre; // in block sizes from the entity's position
    };
    // With y pointing up, an upperLeft anchor pins that corner to the entity, so the block's
    // centre lies half a width to the right and half a height down: (0.5, -0.5).
    const Case cases[] = {
        {"upperLeft", {0.5f, -0.5f}},   {"upperCenter", {0.0f, -0.5f}}, {"middleCenter", {0.0f, 0.0f}},
        {"middleRight", {-0.5f, 0.0f}}, {"lowerLeft", {0.5f, 0.5f}},    {"lowerRight", {-0.5f, 0.5f}},
    };
    // The scenes below set neither fontSize nor characterSize, so the block is measured at the
    // default 40 and scaled by the default 0.1 units per pixel.
    const glm::vec2 block = measureText("Base 12", bold(), 40) * 0.1f;
    const glm::vec3 at{5.0f, 1.0f, -2.0f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anchor);
        show({{"text", "Base 12"}, {"anchor", c.anchor}}, {{"position", {at.x, at.y, at.z}}});
        const Box ink = boundsOf(vertices());
        const glm::vec2 expected = glm::vec2(at) + c.blockCentre * block;
        // Ink sits inside the line box: side bearings and the space below the baseline differ a little.
        EXPECT_NEAR(ink.centre().x, expected.x, 0.06f * block.x);
        EXPECT_NEAR(ink.centre().y, expected.y, 0.2f * block.y);
        // The width limits catch a wrong scale, which the centre checks would miss for a
        // middleCenter anchor.
        EXPECT_GT(ink.size().x, 0.85f * block.x);
        EXPECT_LE(ink.size().x, block.x);
    }
}

TEST_F(WorldText, AlignmentLinesUpTheLinesOfABlock) {
    struct Case {
        const char* alignment;
        float factor; // 0 left edges agree, 0.5 centres, 1 right edges
    };
    // Both lines use the same letter, so side bearings are equal at their outer edges and do not
    // disturb the comparison.
    for (const Case& c : {Case{"left", 0.0f}, Case{"center", 0.5f}, Case{"right", 1.0f}}) {
        SCOPED_TRACE(c.alignment);
        show({{"text", "III\nI"}, {"alignment", c.alignment}, {"anchor", "middleCenter"}});
        const std::vector<WorldVertex> v = vertices();
        ASSERT_EQ(v.size(), 4 * kVerticesPerGlyph);
        const Box longLine = boundsOf(v, 0, 3 * kVerticesPerGlyph);
        const Box shortLine = boundsOf(v, 3 * kVerticesPerGlyph, kVerticesPerGlyph);
        // Slides from the left edge to the right edge by the factor. A line from -0.9 to 0.9 gives
        // -0.9, 0 and 0.9 for left, center and right.
        const float longEdge = longLine.min.x + c.factor * longLine.size().x;
        const float shortEdge = shortLine.min.x + c.factor * shortLine.size().x;
        EXPECT_NEAR(longEdge, shortEdge, 0.15f);
        // The anchor still centres the whole block.
        EXPECT_NEAR(boundsOf(v).centre().x, 0.0f, 0.15f);
    }
}

TEST_F(WorldText, TurnedAboutXItLiesFlatAndReadsFromACameraAbove) {
    const Json camera = {{"name", "camera"},
                         {"tag", "MainCamera"},
                         {"transform", {{"position", {0, 20, -8}}, {"rotation", {65, 0, 0}}}},
                         {"components", Json::array({Json{{"type", "Camera"}}})}};
    show({{"text", "AB\nC"}, {"anchor", "middleCenter"}}, {{"position", {0, 0.01, 0}}, {"rotation", {90, 0, 0}}},
         Json::array({camera}));
    const std::vector<WorldVertex> v = vertices();
    ASSERT_EQ(v.size(), 3 * kVerticesPerGlyph);
    const Box all = boundsOf(v);
    // Lying flat, the whole text shares the entity's height, so the lowest and highest vertex must
    // both sit at 0.01.
    EXPECT_NEAR(all.min.y, 0.01f, 1e-5f);
    EXPECT_NEAR(all.max.y, 0.01f, 1e-5f);
    const Camera& eye = *Camera::main(t.rt());
    // Glyphs count in reading order without the line break: A is 0, B is 1 and C is 2.
    const auto onScreen = [&](std::size_t glyph) {
        return glm::vec2(*eye.worldToScreenPoint(boundsOf(v, glyph * kVerticesPerGlyph, kVerticesPerGlyph).centre()));
    };
    EXPECT_LT(onScreen(0).x, onScreen(1).x) << "A reads left of B";
    EXPECT_GT(onScreen(0).y, onScreen(2).y) << "the first line is above the second";
    // A glyph's top edge (uv v = 0) lies towards +z, away from the viewer.
    EXPECT_GT(v[1].position.z, v[0].position.z);
    // Holds when vertex 1 has the smaller v of the two, which ties the edge farther along +z to
    // the glyph's top in the atlas and rules out mirrored letters.
    EXPECT_EQ(v[1].uv.y, std::min(v[0].uv.y, v[1].uv.y));
}

TEST_F(WorldText, ColourAndAlphaReachEveryVertexOnTheFontAtlas) {
    show({{"text", "42"}, {"color", {0.2, 0.4, 0.6, 0.5}}, {"fontSize", 30}});
    const std::vector<WorldBatch>& batches = t->service<WorldSprites>().batches();
    ASSERT_EQ(batches.size(), 1u);
    const Glyph& four = bold().glyph(U'4', 30);
    EXPECT_EQ(batches[0].image, four.page) << "baked at the text's font size";
    for (const WorldVertex& v : batches[0].triangles) {
        EXPECT_EQ(v.color, (Color{0.2f, 0.4f, 0.6f, 0.5f}));
        EXPECT_GE(v.uv.x, 0.0f);
        EXPECT_LE(v.uv.y, 1.0f);
    }
    // Vertices 1 and 5 are opposite corners of the first quad. Taking the minimum and maximum
    // spares the test from knowing which corner is which.
    const glm::vec2 uvMin = glm::min(batches[0].triangles[1].uv, batches[0].triangles[5].uv);
    const glm::vec2 uvMax = glm::max(batches[0].triangles[1].uv, batches[0].triangles[5].uv);
    EXPECT_EQ(uvMin, four.uvMin);
    EXPECT_EQ(uvMax, four.uvMax);
}

TEST_F(WorldText, HiddenTextDrawsNothingAndFramesDoNotPileUp) {
    show({{"text", "7"}});
    ASSERT_EQ(vertices().size(), kVerticesPerGlyph);
    t.frames(3);
    EXPECT_EQ(vertices().size(), kVerticesPerGlyph) << "each frame starts afresh";

    Entity& label = t.entity("label");
    TextMesh& text = *label.getComponent<TextMesh>();
    text.setEnabled(false);
    t.frames(1);
    EXPECT_TRUE(vertices().empty()) << "disabled";
    // Enabled again before the entity goes inactive, so that each empty result has a single cause.
    text.setEnabled(true);
    label.setActive(false);
    t.frames(1);
    EXPECT_TRUE(vertices().empty()) << "inactive";
    label.setActive(true);
    text.text = " ";
    t.frames(1);
    EXPECT_TRUE(vertices().empty()) << "no ink";
    // The text is changed on the live component without a reload, so glyphs coming back shows that
    // later frames read the current string.
    text.text = "8";
    t.frames(1);
    EXPECT_EQ(vertices().size(), kVerticesPerGlyph);
}

TEST_F(WorldText, AnUnreadableFontIsReportedOnceAndDrawsNothing) {
    show({{"text", "x"}, {"font", "fonts/missing.ttf"}});
    t.frames(5);
    EXPECT_TRUE(vertices().empty());
    const auto& lines = t->log().lines();
    // Six frames have run by now, one in show and five here, so a report made anew in each frame
    // would count six.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const Log::Line& l) { return l.level == Log::Level::Error && l.text.find("fonts/missing.ttf") != std::string::npos; }),
              1);
}

} // namespace
} // namespace tf::test
