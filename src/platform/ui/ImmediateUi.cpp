// The immediate-mode pass, for onInterface() hooks.
#include "platform/ui/ImmediateUi.h"

#include "platform/render/Overlay.h"
#include "platform/ui/KeyTyping.h"
#include "platform/ui/WidgetTree.h"
#include "platform/ui/draw/PanelShapes.h"
#include "platform/ui/text/DefaultFont.h"
#include "platform/ui/text/Font.h"
#include "platform/ui/text/TextLayout.h"
#include "platform/ui/widgets/UiDrawable.h"
#include "platform/ui/widgets/UiInputField.h"
#include "platform/ui/widgets/UiText.h"

#include <algorithm>

namespace tf {

namespace {

// Moves each colour channel the given fraction of its way to 1 and keeps alpha: 0.5 with amount
// 0.18 becomes 0.59.
Color lighter(const Color& c, float amount) {
    return {c.r + (1.0f - c.r) * amount, c.g + (1.0f - c.g) * amount, c.b + (1.0f - c.b) * amount, c.a};
}

} // namespace

ImmediateUi::ImmediateUi(Overlay& overlay, PanelShapes& shapes, const DefaultFont& font, const Input& input)
    : overlay_(overlay), shapes_(shapes), font_(font), input_(input) {}

void ImmediateUi::reset() {
    pressedControl_.clear();
    focusedControl_.reset();
}

// The first loop needs last frame's samples, so it must run before samples_ is replaced. It clears
// presses whose control was not called on the release frame and so never consumed them.
void ImmediateUi::beginPass(const std::vector<PointerSample>& samples, double seconds) {
    // A pointer that was released last frame, or goes down again now, holds no control.
    for (const PointerSample& s : samples_)
        if (s.up) pressedControl_.erase(s.id);
    for (const PointerSample& s : samples)
        if (s.down) pressedControl_.erase(s.id);
    samples_ = samples;
    seconds_ = seconds;
    nextControl_ = 0;
}

void ImmediateUi::flush() { mesh_.flushInto(overlay_); }

// Only adds glyphs to mesh_; the caller flushes, so text and its background go out together.
void ImmediateUi::paintText(const ScreenRect& rect, std::string_view text, const UiStyle& style) {
    if (text.empty()) return;
    const Font& face = style.bold ? font_.get().bold() : font_.get();
    const TextSettings settings{&face, Font::clampPixelSize(style.fontSize), style.alignment, true, 1.0f};
    const ScreenRect inner = rect.snapped().inset(std::round(style.padding));
    paintGlyphs(layoutText(text, settings, inner), {0.0f, 0.0f}, style.textColor, mesh_);
}

void ImmediateUi::box(const ScreenRect& rect, std::string_view text, const UiStyle& style) {
    shapes_.panel(mesh_, rect.snapped(), style.cornerRadius, style.background);
    paintText(rect, text, style);
    flush();
}

void ImmediateUi::label(const ScreenRect& rect, std::string_view text, const UiStyle& style) {
    paintText(rect, text, style);
    flush();
}

// A press belongs to the control it began on, even while the pointer is elsewhere. The down is
// recorded before the up is tested, so a tap with both in one sample still clicks. A canceled
// release, or one outside the rect, ends the press without a click.
bool ImmediateUi::pressedAndReleased(int control, const ScreenRect& rect) {
    bool clicked = false;
    for (const PointerSample& s : samples_) {
        if (s.down && rect.contains(s.position)) pressedControl_[s.id] = control;
        const auto it = pressedControl_.find(s.id);
        if (s.up && it != pressedControl_.end() && it->second == control) {
            clicked = clicked || (!s.canceled && rect.contains(s.position));
            pressedControl_.erase(it);
        }
    }
    return clicked;
}

bool ImmediateUi::imageButton(const ScreenRect& rect, const std::shared_ptr<const Image>& image,
                              std::string_view caption, const UiStyle& style) {
    const int control = nextControl_++;
    const bool clicked = pressedAndReleased(control, rect);
    const PointerSample& pointer = PointerSampler::primary(samples_);
    // Read after the release was handled, so the button is no longer dark on the frame it is let
    // go. It stays dark while a held pointer is outside the rect.
    const bool held = std::any_of(pressedControl_.begin(), pressedControl_.end(),
                                  [control](const auto& p) { return p.second == control; });
    Color background = style.background;
    if (held)
        background = multiply(background, {0.75f, 0.75f, 0.75f, 1.0f});
    else if (rect.contains(pointer.position))
        background = lighter(background, 0.18f);
    const ScreenRect box = rect.snapped();
    shapes_.panel(mesh_, box, style.cornerRadius, background);
    const ScreenRect inner = box.inset(std::round(style.padding));
    float textLeft = inner.min.x;
    if (image && image->width > 0 && image->height > 0 && inner.width() > 0.0f && inner.height() > 0.0f) {
        // The picture fits the inner height (or the width, when there is no caption).
        const float aspect = static_cast<float>(image->width) / static_cast<float>(image->height);
        glm::vec2 size(inner.height() * aspect, inner.height());
        // A 200x100 image in a 60x40 inner area starts as 80x40; without a caption it is too wide
        // and becomes 60x30.
        if (caption.empty() && size.x > inner.width()) size = {inner.width(), inner.width() / aspect};
        const glm::vec2 min = caption.empty() ? glm::floor(inner.center() - size * 0.5f + 0.5f)
                                              : glm::vec2(inner.min.x, std::floor(inner.center().y - size.y * 0.5f + 0.5f));
        // The lower corner gets v = 1 and the upper one v = 0, so v runs down the picture while y
        // runs up.
        mesh_.addQuad(image, min, min + glm::round(size), {0.0f, 1.0f}, {1.0f, 0.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
        textLeft = min.x + std::round(size.x) + std::round(style.padding);
    }
    if (!caption.empty()) {
        UiStyle captionStyle = style;
        captionStyle.padding = 0.0f;
        paintText({{textLeft, inner.min.y}, inner.max}, caption, captionStyle);
    }
    flush();
    return clicked;
}

std::string ImmediateUi::textField(const ScreenRect& rect, std::string_view text, const UiStyle& style) {
    const int control = nextControl_++;
    // A press elsewhere drops the focus only if this field still holds it. That way a field called
    // earlier in the frame that has just taken the focus keeps it.
    for (const PointerSample& s : samples_)
        if (s.down) {
            if (rect.contains(s.position))
                focusedControl_ = control;
            else if (focusedControl_ == control)
                focusedControl_.reset();
        }
    // No text is kept between frames, so the caller must pass the returned string back in next
    // time or the edits are lost.
    std::string edited(text);
    const bool focused = focusedControl_ == control;
    // The limit of 0 leaves the length uncapped. The local focused flag stays true on the
    // finishing frame, so the field is drawn unfocused from the next one.
    if (focused && typeKeys(input_, edited, 0).finished) focusedControl_.reset();
    const ScreenRect box = rect.snapped();
    shapes_.panel(mesh_, box, style.cornerRadius, focused ? lighter(style.background, 0.1f) : style.background);
    UiMesh scratch;
    PaintContext ctx{shapes_, font_, scratch, seconds_, {}};
    FieldText field;
    field.text = edited;
    field.focused = focused;
    field.box = box.inset(std::round(style.padding));
    field.font = style.bold ? &font_.get().bold() : &font_.get();
    field.pixelSize = Font::clampPixelSize(style.fontSize);
    field.textColor = field.placeholderColor = style.textColor;
    paintFieldText(field, ctx, mesh_);
    flush();
    return edited;
}

} // namespace tf
