// A thumb stick for touch screens.
#include "platform/ui/widgets/OnScreenJoystick.h"

#include "platform/ui/WidgetTree.h"
#include "platform/ui/draw/ColorOps.h"
#include "platform/ui/draw/PanelShapes.h"

#include <algorithm>

namespace tf {

void OnScreenJoystick::reflect(Reflector<OnScreenJoystick>& r) {
    reflectSelectable(r);
    r.field("baseColor", &OnScreenJoystick::baseColor)
        .field("knobColor", &OnScreenJoystick::knobColor)
        .field("knobSize", &OnScreenJoystick::knobSize);
}

// How far the knob's centre may move with the knob still inside the base: a 200 by 200 rectangle
// and a knobSize of 0.45 give 100 * 0.55 = 55. The cap at 0.95 leaves some travel for a very large
// knob.
float OnScreenJoystick::travel(const ScreenRect& rect) const {
    const float radius = std::min(rect.width(), rect.height()) * 0.5f;
    return radius * (1.0f - std::clamp(knobSize, 0.0f, 0.95f));
}

void OnScreenJoystick::follow(const PointerEvent& event) {
    const float reach = travel(event.rect);
    // An empty rectangle would divide by zero; the axes keep their last value.
    if (reach <= 0.0f) return;
    glm::vec2 v = (event.position - event.rect.center()) / reach;
    if (const float length = glm::length(v); length > 1.0f) v /= length;
    axes_ = v;
}

// A later press takes the stick over; drags and the release of the earlier pointer are then
// ignored.
void OnScreenJoystick::pointerPressed(const PointerEvent& event) {
    pointer_ = event.pointerId;
    follow(event);
}

void OnScreenJoystick::pointerDragged(const PointerEvent& event) {
    if (pointer_ == event.pointerId) follow(event);
}

void OnScreenJoystick::pointerReleased(const PointerEvent& event) {
    if (pointer_ != event.pointerId) return;
    pointer_.reset();
    axes_ = glm::vec2(0.0f);
}

void OnScreenJoystick::paint(const WidgetNode& node, PaintContext& ctx, UiMesh& out) const {
    const ScreenRect rect = node.rect.snapped();
    const float radius = std::min(rect.width(), rect.height()) * 0.5f;
    ctx.shapes.disc(out, rect.center(), radius, multiply(baseColor, ctx.tint));
    const glm::vec2 knobCenter = rect.center() + axes_ * travel(rect);
    ctx.shapes.disc(out, knobCenter, radius * std::clamp(knobSize, 0.05f, 1.0f), multiply(knobColor, ctx.tint));
}

} // namespace tf
