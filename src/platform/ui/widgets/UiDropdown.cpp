// A choice among options: shows the chosen one and opens a list to pick another.
#include "platform/ui/widgets/UiDropdown.h"

#include "platform/core/Runtime.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/WidgetTree.h"
#include "platform/ui/draw/PanelShapes.h"
#include "platform/ui/text/DefaultFont.h"
#include "platform/ui/widgets/UiText.h"

#include <algorithm>

namespace tf {

namespace {
constexpr float kPadding = 12.0f; // canvas units between the edge and the caption
}

void UiDropdown::reflect(Reflector<UiDropdown>& r) {
    reflectSelectable(r);
    r.field("options", &UiDropdown::options)
        .field("value", &UiDropdown::value)
        .field("onValueChanged", &UiDropdown::onValueChanged)
        .field("font", &UiDropdown::font)
        .field("fontSize", &UiDropdown::fontSize)
        .field("textColor", &UiDropdown::textColor)
        .field("listColor", &UiDropdown::listColor)
        .field("rowHighlightColor", &UiDropdown::rowHighlightColor)
        .field("cornerRadius", &UiDropdown::cornerRadius);
}

void UiDropdown::choose(int index) {
    // Without options the upper bound below would be -1, under the lower one, which std::clamp
    // does not allow.
    if (options.empty()) return;
    index = std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    if (index == value) return;
    value = index;
    // The index is filled into a copy. Written into onValueChanged itself, it would look like the
    // binding's own argument and every later choice would send the first index again. The value is
    // already set by now, so the called operation can read it.
    ButtonBinding call = onValueChanged;
    if (std::holds_alternative<std::monostate>(call.arg)) call.arg = index;
    fire(call);
}

void UiDropdown::clicked() {
    UserInterface& ui = runtime().service<UserInterface>();
    if (expanded_)
        ui.closeDropdown();
    else
        ui.openDropdown(*this);
}

// Each option takes a row as high as the widget, and y points up. A widget from y = 100 to 140
// with 3 options needs 120, which does not fit below, so the list spans 140 to 260.
ScreenRect UiDropdown::listRect(const ScreenRect& own) const {
    const float height = own.height() * static_cast<float>(options.size());
    // Below when it fits on screen, above otherwise.
    if (own.min.y - height >= 0.0f) return {{own.min.x, own.min.y - height}, {own.max.x, own.min.y}};
    return {{own.min.x, own.max.y}, {own.max.x, own.max.y + height}};
}

// Rows count down from the list's top edge: in a list from 140 to 260 with rows 40 high, row 0
// spans 220 to 260 and row 2 spans 140 to 180.
ScreenRect UiDropdown::rowRect(const ScreenRect& list, const ScreenRect& own, int index) const {
    const float top = list.max.y - own.height() * static_cast<float>(index);
    return {{list.min.x, top - own.height()}, {list.max.x, top}};
}

// Gives the first row that contains the point, or -1 when none does.
int UiDropdown::optionAt(glm::vec2 point, const ScreenRect& own) const {
    const ScreenRect list = listRect(own);
    for (int i = 0; i < static_cast<int>(options.size()); ++i)
        if (rowRect(list, own, i).contains(point)) return i;
    return -1;
}

void UiDropdown::paint(const WidgetNode& node, PaintContext& ctx, UiMesh& out) const {
    const ScreenRect box = node.rect.snapped();
    const Font& f = face(ctx.defaultFont.get());
    const TextSettings caption{&f, Font::clampPixelSize(fontSize * node.scale), TextAlign::middleLeft, false, 1.0f};
    const float pad = std::round(kPadding * node.scale);
    const ScreenRect inner{{box.min.x + pad, box.min.y}, {box.max.x - pad, box.max.y}};
    // The value is a plain field and can be set past the options without choose(); the caption
    // then stays blank and only the arrow is drawn.
    if (value >= 0 && value < static_cast<int>(options.size()))
        paintGlyphs(layoutText(options[static_cast<std::size_t>(value)], caption, inner), {0.0f, 0.0f}, textColor, out);
    // The arrow shares the caption's box and size and differs only in its alignment, so both sit
    // on the same middle line.
    TextSettings arrow = caption;
    arrow.alignment = TextAlign::middleRight;
    paintGlyphs(layoutText(expanded_ ? "\u25B4" : "\u25BE", arrow, inner), {0.0f, 0.0f}, textColor, out);
}

// Takes the widget's rectangle and scale directly instead of a node. The rectangle is snapped as
// in paint, so the list meets the box without a gap.
void UiDropdown::paintList(const ScreenRect& own, float scale, glm::vec2 pointer, PaintContext& ctx,
                           UiMesh& out) const {
    const ScreenRect ownBox = own.snapped();
    const ScreenRect list = listRect(ownBox);
    ctx.shapes.panel(out, list, cornerRadius * scale, listColor);
    const Font& f = face(ctx.defaultFont.get());
    const TextSettings row{&f, Font::clampPixelSize(fontSize * scale), TextAlign::middleLeft, false, 1.0f};
    const float pad = std::round(kPadding * scale);
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        const ScreenRect r = rowRect(list, ownBox, i);
        // The chosen row in the highlight, the one under the pointer lightly shaded with the text colour.
        if (i == value || r.contains(pointer))
            ctx.shapes.panel(out, r.inset(std::round(2.0f * scale)), cornerRadius * scale,
                             i == value ? rowHighlightColor : withAlpha(textColor, 0.1f));
        const ScreenRect text{{r.min.x + pad, r.min.y}, {r.max.x - pad, r.max.y}};
        // The bold face changes only the chosen row; its size and alignment are those of the other
        // rows.
        const TextSettings settings = i == value ? TextSettings{&f.bold(), row.pixelSize, row.alignment, false, 1.0f} : row;
        paintGlyphs(layoutText(options[static_cast<std::size_t>(i)], settings, text), {0.0f, 0.0f}, textColor, out);
    }
}

} // namespace tf
