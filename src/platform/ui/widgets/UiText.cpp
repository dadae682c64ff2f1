// A text label laid out in the widget's rectangle.
#include "platform/ui/widgets/UiText.h"

#include "platform/ui/WidgetTree.h"
#include "platform/ui/text/DefaultFont.h"

namespace tf {

void UiText::reflect(Reflector<UiText>& r) {
    r.field("text", &UiText::text)
        .field("font", &UiText::font)
        .field("fontSize", &UiText::fontSize)
        .field("color", &UiText::color)
        .field("alignment", &UiText::alignment)
        .field("bold", &UiText::bold)
        .field("wrap", &UiText::wrap)
        .field("lineSpacing", &UiText::lineSpacing)
        .field("raycastTarget", &UiText::raycastTarget);
}

const Font& UiText::face(const Font& fallback) const {
    const Font& regular = font ? *font.asset : fallback;
    return bold ? regular.bold() : regular;
}

const TextLayout& UiText::layout(const Font& fallback, float scale, glm::vec2 boxSize) const {
    const Font* f = &face(fallback);
    const int pixelSize = Font::clampPixelSize(fontSize * scale);
    Cached& c = cached_;
    // Colour is not compared because it goes in with the quads. The text comes last, so the
    // strings are compared only when the rest matches.
    if (c.face != f || c.pixelSize != pixelSize || c.boxSize != boxSize || c.alignment != alignment ||
        c.wrap != wrap || c.lineSpacing != lineSpacing || c.text != text) {
        c.text = text;
        c.face = f;
        c.pixelSize = pixelSize;
        c.boxSize = boxSize;
        c.alignment = alignment;
        c.wrap = wrap;
        c.lineSpacing = lineSpacing;
        TextSettings settings{f, pixelSize, alignment, wrap, lineSpacing};
        c.layout = layoutText(text, settings, ScreenRect{{0.0f, 0.0f}, boxSize});
    }
    // The reference points into the cache, so a later call with other inputs changes what it
    // shows.
    return c.layout;
}

void UiText::paint(const WidgetNode& node, PaintContext& ctx, UiMesh& out) const {
    if (text.empty()) return;
    const ScreenRect box = node.rect.snapped();
    paintGlyphs(layout(ctx.defaultFont.get(), node.scale, box.size()), box.min, color, out);
}

void paintGlyphs(const TextLayout& layout, glm::vec2 offset, const Color& color, UiMesh& out) {
    // The v coordinates are swapped because y grows upwards here: the quad's lower corner takes
    // uvMax.y.
    for (const GlyphQuad& g : layout.glyphs)
        out.addQuad(g.page, g.min + offset, g.max + offset, {g.uvMin.x, g.uvMax.y}, {g.uvMax.x, g.uvMin.y}, color);
}

} // namespace tf
