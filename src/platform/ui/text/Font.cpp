// A font baked at pixel sizes into an atlas of glyphs.
#include "platform/ui/text/Font.h"

#include "platform/core/SceneManager.h"
#include "platform/scene/Assets.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace tf {

Font::Font(std::string path, std::unique_ptr<FontFace> face)
    : path_(std::move(path)), face_(std::move(face)), atlas_(std::make_unique<CoverageAtlas>()) {}

// Rounds before clamping: 12.5 gives 13 and 0.3 gives 1.
int Font::clampPixelSize(float pixels) { return std::clamp(static_cast<int>(std::lround(pixels)), 1, kMaxPixelSize); }

LineMetrics Font::lineMetrics(int pixelSize) const {
    const VerticalMetrics v = face_->verticalMetrics(face_->scaleForEm(static_cast<float>(pixelSize)));
    LineMetrics m;
    m.ascent = std::round(v.ascent);
    m.descent = std::round(v.descent);
    // Rounds the unrounded sum, so the result can differ from the rounded parts: ascent 14.4,
    // descent -3.4 and no gap give 18, not 14 + 3.
    m.lineHeight = std::round(v.ascent - v.descent + v.lineGap);
    return m;
}

const Glyph& Font::glyph(char32_t codePoint, int pixelSize) const {
    // The size fills the upper 32 bits and the character the lower, so sizes never share an entry.
    const std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | codePoint;
    if (const auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    const float scale = face_->scaleForEm(static_cast<float>(pixelSize));
    Glyph g;
    g.index = face_->glyphIndex(codePoint);
    g.advance = face_->advance(g.index, scale);
    const GlyphBitmap bitmap = face_->rasterize(g.index, scale);
    // A glyph without ink is cached too, with its advance but no page.
    if (bitmap.width > 0) {
        const CoverageAtlas::Slot slot = atlas_->add(bitmap.width, bitmap.height, bitmap.coverage.data());
        g.offset = {bitmap.left, bitmap.bottom};
        g.size = {bitmap.width, bitmap.height};
        g.page = slot.page;
        g.uvMin = slot.uvMin;
        g.uvMax = slot.uvMax;
    }
    // References into an unordered_map survive later insertions, so callers may hold one glyph
    // while asking for the next.
    return glyphs_.emplace(key, std::move(g)).first->second;
}

float Font::kerning(const Glyph& left, const Glyph& right, int pixelSize) const {
    const std::uint64_t key = (static_cast<std::uint64_t>(left.index) << 32) | static_cast<std::uint32_t>(right.index);
    auto it = kerning_.find(key);
    // Scale 1 stores font units, so one entry per pair serves every pixel size.
    if (it == kerning_.end()) it = kerning_.emplace(key, face_->kerning(left.index, right.index, 1.0f)).first;
    return it->second * face_->scaleForEm(static_cast<float>(pixelSize));
}

namespace {

std::shared_ptr<Font> readFont(Assets& assets, const std::string& path) {
    const std::string text = readTextFile(assets.fullPath(path));
    std::unique_ptr<FontFace> face = FontFace::parse(std::vector<std::uint8_t>(text.begin(), text.end()));
    if (!face) throw LoadError(path + ": not a TrueType font");
    return std::make_shared<Font>(path, std::move(face));
}

std::string boldSibling(const std::string& path) {
    const std::filesystem::path p(path);
    // An empty result stops a bold font from looking for a bold sibling of its own.
    if (p.stem().string().ends_with("-Bold")) return {};
    return (p.parent_path() / (p.stem().string() + "-Bold" + p.extension().string())).generic_string();
}

} // namespace

void addFontKind(Assets& assets) {
    assets.addKind<Font>([](Assets& a, const std::string& path) {
        std::shared_ptr<Font> font = readFont(a, path);
        const std::string bold = boldSibling(path);
        if (!bold.empty() && std::filesystem::exists(a.fullPath(bold))) font->setBold(a.load<Font>(bold));
        return font;
    });
}

} // namespace tf
