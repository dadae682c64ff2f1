// Tests of text layout and the text widget.
#include "UiTestSupport.h"

#include "platform/scene/Assets.h"
#include "platform/ui/text/Font.h"
#include "platform/ui/text/TextLayout.h"

#include <cmath>

namespace tf::test {
namespace {

class Text : public ::testing::Test {
protected:
    // Must be declared before font, whose initializer loads through it.
    TestRuntime t;
    const Font& font = *t->service<Assets>().load<Font>("fonts/DejaVuSans.ttf");

    TextLayout lay(std::string_view text, ScreenRect box, TextAlign alignment = TextAlign::upperLeft,
                   bool wrap = true, int pixelSize = 20) {
        return layoutText(text, TextSettings{&font, pixelSize, alignment, wrap, 1.0f}, box);
    }
};

TEST_F(Text, MeasuresAdvancesWithKerningAndScalesWithSize) {
    const Glyph& a = font.glyph(U'A', 40);
    const Glyph& v = font.glyph(U'V', 40);
    const glm::vec2 size = measureText("AV", font, 40);
    EXPECT_FLOAT_EQ(size.x, a.advance + font.kerning(a, v, 40) + v.advance);
    EXPECT_LT(font.kerning(a, v, 40), 0.0f); // "AV" tucks in
    EXPECT_NEAR(measureText("Hello", font, 40).x, 2.0f * measureText("Hello", font, 20).x, 3.0f);
    // Lines stack at whole-pixel line heights.
    const LineMetrics m = font.lineMetrics(20);
    EXPECT_EQ(m.lineHeight, std::round(m.lineHeight));
    // Three lines minus one leaves two line heights, whatever the first line itself measures: the
    // difference cancels it.
    EXPECT_FLOAT_EQ(measureText("a\nb\nc", font, 20).y - measureText("a", font, 20).y, 2 * m.lineHeight);
    // The bold face comes from the bold file and is wider.
    EXPECT_EQ(font.bold().path(), "fonts/DejaVuSans-Bold.ttf");
    EXPECT_GT(measureText("Hello", font.bold(), 20).x, measureText("Hello", font, 20).x);
}

TEST_F(Text, WrapsAtWordsInsideTheBoxAndBreaksWordsTooLongForIt) {
    const ScreenRect box = ScreenRect::fromSize(0, 0, 120, 400);
    const TextLayout wrapped = lay("the quick brown fox jumps over the lazy dog", box);
    EXPECT_GT(wrapped.lineCount, 2);
    for (const GlyphQuad& g : wrapped.glyphs) EXPECT_LE(g.max.x, box.max.x + 1.0f);
    // Without wrapping it stays on one line.
    EXPECT_EQ(lay("the quick brown fox jumps over the lazy dog", box, TextAlign::upperLeft, false).lineCount, 1);

    // With no space to break at, the 20-letter word is split between letters. The limit of 61
    // below is the 60-pixel box plus one pixel of overhang.
    const TextLayout longWord = lay("Supercalifragilistic", ScreenRect::fromSize(0, 0, 60, 400));
    EXPECT_GT(longWord.lineCount, 2);
    for (const GlyphQuad& g : longWord.glyphs) EXPECT_LE(g.max.x, 61.0f);
    EXPECT_EQ(longWord.glyphs.size(), 20u); // nothing lost at the breaks

    // The empty line between the two breaks counts as a line: one, two, blank, four.
    EXPECT_EQ(lay("one\ntwo\n\nfour", box).lineCount, 4);
}

TEST_F(Text, AlignsInTheBoxAndSnapsToWholePixels) {
    const ScreenRect box = ScreenRect::fromSize(100, 100, 300, 200);
    const TextLayout left = lay("Gold 250", box, TextAlign::upperLeft);
    const TextLayout center = lay("Gold 250", box, TextAlign::middleCenter);
    const TextLayout right = lay("Gold 250", box, TextAlign::lowerRight);
    // Bounds of the glyph quads rather than of the line box, so the checks below allow a few
    // pixels between ink and edge. The rectangle starts inside out, letting the first glyph set
    // both corners.
    auto inkBox = [](const TextLayout& l) {
        ScreenRect r{glm::vec2(1e9f), glm::vec2(-1e9f)};
        for (const GlyphQuad& g : l.glyphs) {
            r.min = glm::min(r.min, g.min);
            r.max = glm::max(r.max, g.max);
        }
        return r;
    };
    const ScreenRect l = inkBox(left), c = inkBox(center), r = inkBox(right);
    // Y grows upwards, so upper-left text lies near box.max.y and lower-right text near box.min.y.
    EXPECT_NEAR(l.min.x, box.min.x, 3.0f);
    EXPECT_NEAR(l.max.y, box.max.y, 6.0f);
    EXPECT_NEAR(r.max.x, box.max.x, 3.0f);
    EXPECT_NEAR(r.min.y, box.min.y, 6.0f);
    EXPECT_NEAR(c.center().x, box.center().x, 2.0f);
    EXPECT_NEAR(c.center().y, box.center().y, 4.0f);
    for (const TextLayout* layout : {&left, &center, &right})
        for (const GlyphQuad& g : layout->glyphs) {
            EXPECT_EQ(g.min, glm::floor(g.min));
            EXPECT_EQ(g.max - g.min, glm::floor(g.max - g.min));
        }
}

TEST_F(Text, GlyphsBakeOnceAtEachPixelSizeIntoTheAtlas) {
    const Glyph& first = font.glyph(U'Q', 31);
    ASSERT_TRUE(first.page);
    // Copied before more baking, since the page's own counter goes on rising as glyphs are added.
    const unsigned revision = first.page->revision;
    EXPECT_EQ(&font.glyph(U'Q', 31), &first); // cached, not baked again
    EXPECT_EQ(first.page->revision, revision);
    const Glyph& other = font.glyph(U'Q', 32);
    EXPECT_NE(&other, &first);
    EXPECT_GT(other.page->revision, revision);
    EXPECT_EQ(other.size.y, std::round(other.size.y));
    // The bitmap lands where its texture coordinates say: some texel inside is inked.
    const Image& page = *first.page;
    int inked = 0;
    // Texture coordinates times the page size give the glyph's texel range. Each texel takes four
    // bytes, so + 3 picks alpha, and over 128 of 255 counts as inked.
    for (int y = static_cast<int>(first.uvMin.y * page.height); y < static_cast<int>(first.uvMax.y * page.height); ++y)
        for (int x = static_cast<int>(first.uvMin.x * page.width); x < static_cast<int>(first.uvMax.x * page.width); ++x)
            inked += page.rgba[(static_cast<std::size_t>(y) * page.width + x) * 4 + 3] > 128;
    EXPECT_GT(inked, 20);
    EXPECT_FALSE(font.glyph(U' ', 31).page); // spaces only advance
}

TEST(TextWidget, DrawsItsLabelWithTheFontAtTheCanvasScale) {
    TestRuntime t;
    t->setScreenSize({1920, 1080});
    t.loadInline(canvasScene(Json::array({widget("Label", at(10, 10, 400, 60),
                                                 Json::array({Json{{"type", "UiText"},
                                                                   {"text", "Hi"},
                                                                   {"fontSize", 20},
                                                                   {"bold", true},
                                                                   {"color", "#E8B93C"}}}))}),
                             Json{{"scaleMode", "scaleWithScreenSize"}}));
    t.frames(1);
    const Font& bold = t->service<Assets>().load<Font>("fonts/DejaVuSans.ttf")->bold();
    const std::vector<OverlayVertex> glyphs = verticesColored(t, {232 / 255.0f, 185 / 255.0f, 60 / 255.0f, 1.0f});
    ASSERT_EQ(glyphs.size(), 12u); // two glyph quads
    // Baked at 20 x 1.5 = 30 pixels, in the bold face.
    const Glyph& h = bold.glyph(U'H', 30);
    // Vertices 0 and 2 of the H quad, the first drawn, lie on its bottom and top edges, so their
    // distance is the glyph's height.
    EXPECT_FLOAT_EQ(glyphs[2].position.y - glyphs[0].position.y, h.size.y);
}

} // namespace
} // namespace tf::test
