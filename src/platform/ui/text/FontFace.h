// Coverage of one rasterised glyph.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace tf {

// Coverage of one rasterised glyph, rows top first, with its box relative to the pen on the
// baseline (x right, y up): the bitmap spans [left, left + width) x [bottom, bottom + height).
struct GlyphBitmap {
    int left = 0;
    int bottom = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

// Line metrics in pixels at one size; descent is negative.
struct VerticalMetrics {
    float ascent = 0.0f;
    float descent = 0.0f;
    float lineGap = 0.0f;
};

// One TrueType face: the only place that knows the font library.
class FontFace {
public:
    // Nullptr when the bytes are not a font the library can read.
    static std::unique_ptr<FontFace> parse(std::vector<std::uint8_t> bytes);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // Scale from font units to pixels for an em of the given pixel size.
    float scaleForEm(float pixels) const;
    VerticalMetrics verticalMetrics(float scale) const;
    // 0 (the face's "missing" glyph) when the face lacks the character.
    int glyphIndex(char32_t codePoint) const;
    float advance(int glyph, float scale) const;
    float kerning(int left, int right, float scale) const;
    GlyphBitmap rasterize(int glyph, float scale) const;

private:
    struct State;
    explicit FontFace(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

} // namespace tf
