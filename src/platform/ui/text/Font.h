// A font baked at pixel sizes into an atlas of glyphs.
#pragma once

#include "platform/render/Image.h"
#include "platform/ui/draw/CoverageAtlas.h"
#include "platform/ui/text/FontFace.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace tf {

class Assets;

// One baked glyph at one pixel size. The quad spans offset .. offset + size from the pen on the
// baseline (y up); glyphs without ink (spaces) have no page.
struct Glyph {
    int index = 0;
    float advance = 0.0f;
    glm::vec2 offset{0.0f};
    glm::vec2 size{0.0f};
    std::shared_ptr<const Image> page;
    glm::vec2 uvMin{0.0f}; // top-left
    glm::vec2 uvMax{0.0f}; // bottom-right
};

// Whole-pixel line metrics, so baselines fall on pixel rows.
struct LineMetrics {
    float ascent = 0.0f;
    float descent = 0.0f; // negative
    float lineHeight = 0.0f;
};

// A font asset ("fonts/DejaVuSans.ttf"): a face, its bold sibling when there is one, and a glyph
// atlas baked on demand at exactly the pixel sizes drawn. Baking is a cache, hence const.
class Font {
public:
    static constexpr int kMaxPixelSize = 256;

    Font(std::string path, std::unique_ptr<FontFace> face);

    const std::string& path() const { return path_; }
    // The bold face ("X-Bold.ttf" beside "X.ttf"), or this font when there is none.
    const Font& bold() const { return bold_ ? *bold_ : *this; }
    void setBold(std::shared_ptr<const Font> bold) { bold_ = std::move(bold); }

    // Pixel sizes are clamped to 1 .. kMaxPixelSize.
    static int clampPixelSize(float pixels);
    LineMetrics lineMetrics(int pixelSize) const;
    const Glyph& glyph(char32_t codePoint, int pixelSize) const;
    float kerning(const Glyph& left, const Glyph& right, int pixelSize) const;

private:
    std::string path_;
    std::unique_ptr<FontFace> face_;
    std::shared_ptr<const Font> bold_;
    std::unique_ptr<CoverageAtlas> atlas_;
    mutable std::unordered_map<std::uint64_t, Glyph> glyphs_;
    // Kerning in font units by glyph pair; the lookup walks the font's tables, so it is kept.
    mutable std::unordered_map<std::uint64_t, float> kerning_;
};

// Registers fonts with the asset registry; loading "fonts/X.ttf" also loads "fonts/X-Bold.ttf"
// as its bold face when that file exists.
void addFontKind(Assets& assets);

} // namespace tf
