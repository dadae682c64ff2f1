// One line of typed text.
#include "platform/ui/widgets/UiInputField.h"

#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/ui/KeyTyping.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/WidgetTree.h"
#include "platform/ui/draw/PanelShapes.h"
#include "platform/ui/text/DefaultFont.h"
#include "platform/ui/text/Utf8.h"
#include "platform/ui/widgets/UiText.h"

#include <algorithm>
#include <cmath>

namespace tf {

namespace {
constexpr float kPadding = 10.0f; // canvas units
}

void UiInputField::reflect(Reflector<UiInputField>& r) {
    reflectSelectable(r);
    r.field("text", &UiInputField::text)
        .field("placeholder", &UiInputField::placeholder)
        .field("characterLimit", &UiInputField::characterLimit)
        .field("onEndEdit", &UiInputField::onEndEdit)
        .field("font", &UiInputField::font)
        .field("fontSize", &UiInputField::fontSize)
        .field("textColor", &UiInputField::textColor)
        .field("placeholderColor", &UiInputField::placeholderColor);
}

// A finished entry only gives up the focus; onEndEdit is called from focusChanged, so finishing by
// key and losing the focus in another way end the edit along the same path.
void UiInputField::typing(const Input& input) {
    if (typeKeys(input, text, characterLimit).finished) runtime().service<UserInterface>().releaseFocus();
}

void UiInputField::focusChanged(bool focused) {
    // The old state has to be read before it is overwritten. Only the step from focused to not
    // focused ends an edit, so a repeated false does not call onEndEdit again.
    const bool ended = focused_ && !focused;
    focused_ = focused;
    if (ended) fire(onEndEdit);
}

void UiInputField::paint(const WidgetNode& node, PaintContext& ctx, UiMesh& out) const {
    const ScreenRect box = node.rect.snapped();
    const float pad = std::round(kPadding * node.scale);
    FieldText field;
    field.text = text;
    field.placeholder = placeholder;
    field.focused = focused_;
    field.box = {{box.min.x + pad, box.min.y}, {box.max.x - pad, box.max.y}};
    field.font = font ? font.asset.get() : &ctx.defaultFont.get();
    field.pixelSize = Font::clampPixelSize(fontSize * node.scale);
    field.textColor = textColor;
    field.placeholderColor = placeholderColor;
    paintFieldText(field, ctx, out);
}

// The font must be set: the caret reads its metrics directly.
void paintFieldText(const FieldText& field, PaintContext& ctx, UiMesh& out) {
    const TextSettings settings{field.font, field.pixelSize, TextAlign::middleLeft, false, 1.0f};
    // A focused empty field skips the placeholder and goes on with an empty layout, so that the
    // caret still shows.
    if (field.text.empty() && !field.placeholder.empty() && !field.focused) {
        paintGlyphs(layoutText(field.placeholder, settings, field.box), {0.0f, 0.0f}, field.placeholderColor, out);
        return;
    }
    // Long text scrolls: drop characters from the front until the rest fits.
    std::u32string shown = decodeUtf8(field.text);
    TextLayout layout = layoutText(shown, settings, field.box);
    // Working on code points removes a whole character at a time, never part of its bytes. The
    // width is known only from a layout, so each removal lays the rest out again. The test for
    // empty text ends the loop when the box is too narrow for even one character.
    while (!shown.empty() && layout.size.x > field.box.width()) {
        shown.erase(shown.begin());
        layout = layoutText(shown, settings, field.box);
    }
    paintGlyphs(layout, {0.0f, 0.0f}, field.textColor, out);
    // The caret blinks once a second while the field has the keys.
    if (field.focused && std::fmod(ctx.seconds, 1.0) < 0.5) {
        const LineMetrics metrics = field.font->lineMetrics(field.pixelSize);
        // A twelfth of the font size but at least one pixel: size 24 gives 2, and size 5 would
        // round to 0 and is raised to 1.
        const float width = std::max(1.0f, std::round(static_cast<float>(field.pixelSize) / 12.0f));
        // The caret starts one pixel after the text and spans the line from descent to ascent:
        // with an ascent of 18 and a descent of -6 it begins 6 below layout.caret.y and is 24
        // high.
        const glm::vec2 base(std::round(layout.caret.x) + 1.0f, layout.caret.y + metrics.descent);
        ctx.shapes.panel(out, {base, base + glm::vec2(width, metrics.ascent - metrics.descent)}, 0.0f, field.textColor);
    }
}

} // namespace tf
