// Lays out text in pixels: lines, alignment and glyph placement.
#include "platform/ui/text/TextLayout.h"

#include "platform/ui/text/Font.h"
#include "platform/ui/text/Utf8.h"

#include <algorithm>
#include <cmath>

namespace tf {

namespace {

struct Line {
    std::size_t begin = 0;
    std::size_t end = 0; // one past the last character drawn
};

// Keeps a view of the text and a reference to the font, so both must outlive it.
class LineBreaker {
public:
    LineBreaker(std::u32string_view text, const Font& font, int pixelSize)
        : text_(text), font_(font), pixelSize_(pixelSize) {}

    // Kerning applies only between neighbours inside the range, so a pair split by a line break
    // adds none.
    float width(std::size_t begin, std::size_t end) const {
        float w = 0.0f;
        const Glyph* previous = nullptr;
        for (std::size_t i = begin; i < end; ++i) {
            const Glyph& g = font_.glyph(text_[i], pixelSize_);
            if (previous) w += font_.kerning(*previous, g, pixelSize_);
            w += g.advance;
            previous = &g;
        }
        return w;
    }

    std::vector<Line> lines(bool wrap, float maxWidth) const {
        std::vector<Line> out;
        std::size_t begin = 0;
        // The <= gives empty text one empty line, and "a\n" a second, empty one. The result is
        // therefore never empty, which the height formula in layoutText needs.
        while (begin <= text_.size()) {
            std::size_t end = text_.find(U'\n', begin);
            if (end == std::u32string_view::npos) end = text_.size();
            if (wrap)
                wrapParagraph(begin, end, maxWidth, out);
            else
                out.push_back({begin, end});
            begin = end + 1;
        }
        return out;
    }

private:
    static bool space(char32_t c) { return c == U' ' || c == U'\t'; }

    // Greedy: as many words as fit; the spaces where a line breaks are not drawn.
    void wrapParagraph(std::size_t begin, std::size_t end, float maxWidth, std::vector<Line>& out) const {
        std::size_t lineBegin = begin;
        std::size_t lineEnd = begin;
        std::size_t i = begin;
        while (i < end) {
            std::size_t wordBegin = i;
            while (wordBegin < end && space(text_[wordBegin])) ++wordBegin;
            std::size_t wordEnd = wordBegin;
            while (wordEnd < end && !space(text_[wordEnd])) ++wordEnd;
            if (wordBegin == wordEnd) break; // only spaces left
            // The first word is accepted whatever its width; the loop below cuts it if needed.
            if (lineEnd == lineBegin || width(lineBegin, wordEnd) <= maxWidth) {
                lineEnd = wordEnd;
            } else {
                out.push_back({lineBegin, lineEnd});
                // Starting at the word leaves the spaces before it out of both lines.
                lineBegin = wordBegin;
                lineEnd = wordEnd;
            }
            // A lone word wider than the box breaks between characters.
            while (width(lineBegin, lineEnd) > maxWidth && lineEnd - lineBegin > 1) {
                // Taking at least one character guarantees progress even when it is wider than the
                // box. With characters 10 wide and a limit of 25, "abcde" splits into "ab", "cd"
                // and "e".
                std::size_t cut = lineBegin + 1;
                while (cut < lineEnd && width(lineBegin, cut + 1) <= maxWidth) ++cut;
                out.push_back({lineBegin, cut});
                lineBegin = cut;
            }
            i = wordEnd;
        }
        // Also runs for an empty paragraph, which keeps blank lines.
        out.push_back({lineBegin, lineEnd});
    }

    std::u32string_view text_;
    const Font& font_;
    int pixelSize_;
};

} // namespace

TextLayout layoutText(std::u32string_view text, const TextSettings& s, const ScreenRect& box) {
    TextLayout layout;
    if (!s.font) return layout;
    const Font& font = *s.font;
    const LineMetrics metrics = font.lineMetrics(s.pixelSize);
    const float lineStep = std::round(metrics.lineHeight * s.lineSpacing);
    const LineBreaker breaker(text, font, s.pixelSize);
    const std::vector<Line> lines = breaker.lines(s.wrap, box.width());

    layout.lineCount = static_cast<int>(lines.size());
    // The last line adds its ascent and descent instead of a full step: three lines with step 20,
    // ascent 15 and descent -4 are 40 + 19 = 59 high.
    layout.size.y = lineStep * static_cast<float>(lines.size() - 1) + metrics.ascent - metrics.descent;
    const float vertical = verticalFactor(s.alignment);
    const float horizontal = horizontalFactor(s.alignment);
    // The free height is shared out by the factor. A box from 0 to 100 with text 59 high and
    // factor 0.5 gives 79.5, rounded to 80. Text taller than the box makes the free height
    // negative and overhangs.
    const float top = std::floor(box.max.y - (box.height() - layout.size.y) * vertical + 0.5f);

    layout.glyphs.reserve(text.size());
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const Line& line = lines[n];
        const float lineWidth = breaker.width(line.begin, line.end);
        layout.size.x = std::max(layout.size.x, lineWidth);
        const float baseline = top - metrics.ascent - lineStep * static_cast<float>(n);
        float pen = std::floor(box.min.x + (box.width() - lineWidth) * horizontal + 0.5f);
        const Glyph* previous = nullptr;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Glyph& g = font.glyph(text[i], s.pixelSize);
            if (previous) pen += font.kerning(*previous, g, s.pixelSize);
            if (g.page) {
                // Only the drawn position is rounded; the pen keeps its fraction, so rounding
                // errors do not add up along the line.
                const glm::vec2 origin(std::floor(pen + 0.5f), baseline);
                layout.glyphs.push_back({origin + g.offset, origin + g.offset + g.size, g.uvMin, g.uvMax, g.page});
            }
            pen += g.advance;
            previous = &g;
        }
        // Overwritten for each line, so the last line's value remains.
        layout.caret = {pen, baseline};
    }
    return layout;
}

TextLayout layoutText(std::string_view utf8, const TextSettings& settings, const ScreenRect& box) {
    return layoutText(decodeUtf8(utf8), settings, box);
}

glm::vec2 measureText(std::string_view utf8, const Font& font, int pixelSize, float lineSpacing) {
    TextSettings settings;
    settings.font = &font;
    settings.pixelSize = pixelSize;
    settings.lineSpacing = lineSpacing;
    // Wrapping is off by default, so the zero-width box does not affect the size.
    return layoutText(utf8, settings, ScreenRect{}).size;
}

} // namespace tf
