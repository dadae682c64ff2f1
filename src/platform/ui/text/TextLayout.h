// Lays out text in pixels: lines, alignment and glyph placement.
#pragma once

#include "platform/render/Image.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/text/TextAlign.h"

#include <glm/glm.hpp>

#include <memory>
#include <string_view>
#include <vector>

namespace tf {

class Font;

// One glyph placed in pixels (y up), with its atlas page and texture corners.
struct GlyphQuad {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 uvMin{0.0f}; // top-left of the glyph on its page
    glm::vec2 uvMax{0.0f}; // bottom-right
    std::shared_ptr<const Image> page;
};

struct TextSettings {
    const Font* font = nullptr; // already the bold face where bold is wanted
    int pixelSize = 16;
    TextAlign alignment = TextAlign::upperLeft;
    bool wrap = false;
    float lineSpacing = 1.0f;
};

// Text laid out in a box. Quads are whole-pixel aligned when the box is; a 3D text can lay out
// in a box at the origin and scale the quads into the world.
struct TextLayout {
    std::vector<GlyphQuad> glyphs;
    glm::vec2 size{0.0f};    // widest line and the height of all lines
    int lineCount = 0;
    glm::vec2 caret{0.0f}; // pen position after the last character, on its baseline
};

// Lays text out in a box: explicit line breaks always, word wrap at the box width when asked
// (a word wider than the box breaks between characters). Text may overflow the box.
TextLayout layoutText(std::u32string_view text, const TextSettings& settings, const ScreenRect& box);
TextLayout layoutText(std::string_view utf8, const TextSettings& settings, const ScreenRect& box);
// Width of the widest line and height of all lines, without wrapping.
glm::vec2 measureText(std::string_view utf8, const Font& font, int pixelSize, float lineSpacing = 1.0f);

} // namespace tf
