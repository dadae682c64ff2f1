// Coverage of one rasterised glyph.
#include "platform/ui/text/FontFace.h"

// The font library and the rectangle packer are compiled here and nowhere else.
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace tf {

struct FontFace::State {
    std::vector<std::uint8_t> bytes; // the library reads from these for the face's whole life
    stbtt_fontinfo info{};
};

FontFace::FontFace(std::unique_ptr<State> state) : state_(std::move(state)) {}
// Defined here because destroying the unique_ptr needs the complete State type.
FontFace::~FontFace() = default;

std::unique_ptr<FontFace> FontFace::parse(std::vector<std::uint8_t> bytes) {
    auto state = std::make_unique<State>();
    // The bytes move into the state before their address is taken, since the library keeps that
    // pointer. Moving the unique_ptr later leaves the buffer where it is.
    state->bytes = std::move(bytes);
    const unsigned char* data = state->bytes.data();
    const int offset = stbtt_GetFontOffsetForIndex(data, 0);
    if (state->bytes.size() < 12 || offset < 0 || !stbtt_InitFont(&state->info, data, offset)) return nullptr;
    return std::unique_ptr<FontFace>(new FontFace(std::move(state)));
}

// With 2048 units per em, 16 pixels give a scale of 1/128.
float FontFace::scaleForEm(float pixels) const { return stbtt_ScaleForMappingEmToPixels(&state_->info, pixels); }

VerticalMetrics FontFace::verticalMetrics(float scale) const {
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&state_->info, &ascent, &descent, &lineGap);
    return {static_cast<float>(ascent) * scale, static_cast<float>(descent) * scale, static_cast<float>(lineGap) * scale};
}

int FontFace::glyphIndex(char32_t codePoint) const {
    return stbtt_FindGlyphIndex(&state_->info, static_cast<int>(codePoint));
}

float FontFace::advance(int glyph, float scale) const {
    int advance = 0, leftBearing = 0;
    stbtt_GetGlyphHMetrics(&state_->info, glyph, &advance, &leftBearing);
    return static_cast<float>(advance) * scale;
}

// A scale of 1 returns font units, which is what Font::kerning caches.
float FontFace::kerning(int left, int right, float scale) const {
    return static_cast<float>(stbtt_GetGlyphKernAdvance(&state_->info, left, right)) * scale;
}

GlyphBitmap FontFace::rasterize(int glyph, float scale) const {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&state_->info, glyph, scale, scale, &x0, &y0, &x1, &y1);
    GlyphBitmap bitmap;
    bitmap.width = x1 - x0;
    bitmap.height = y1 - y0;
    // The library's boxes grow downwards from the baseline; ours grow upwards.
    bitmap.left = x0;
    // A glyph reaching 3 pixels below the baseline has y1 = 3, so bottom becomes -3.
    bitmap.bottom = -y1;
    if (bitmap.width <= 0 || bitmap.height <= 0) {
        // Both sizes are zeroed together, so a caller can test the width alone for missing ink.
        bitmap.width = bitmap.height = 0;
        return bitmap;
    }
    bitmap.coverage.assign(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height), 0);
    // The stride equals the width, so rows are packed without padding.
    stbtt_MakeGlyphBitmap(&state_->info, bitmap.coverage.data(), bitmap.width, bitmap.height, bitmap.width, scale,
                          scale, glyph);
    return bitmap;
}

} // namespace tf
