// A thumb stick for touch screens.
#pragma once

#include "platform/core/Color.h"
#include "platform/ui/widgets/Selectable.h"
#include "platform/ui/widgets/UiDrawable.h"

#include <glm/glm.hpp>
#include <optional>

namespace tf {

// A thumb stick for touch screens: a round base filling the widget's rectangle and a knob that
// follows the pointer that pressed it, up to the base's rim. The axes read -1..1 and go back to
// 0 when that pointer lets go. Each touch presses on its own, so the stick and a button can be
// held at once.
class OnScreenJoystick : public Selectable, public UiDrawable {
public:
    Color baseColor{0.953f, 0.937f, 0.902f, 0.3f};
    Color knobColor{0.953f, 0.937f, 0.902f, 0.85f};
    float knobSize = 0.45f; // knob diameter as a fraction of the base's

    static void reflect(Reflector<OnScreenJoystick>& r);

    float horizontal() const { return axes_.x; }
    float vertical() const { return axes_.y; }
    glm::vec2 axes() const { return axes_; }

    void pointerPressed(const PointerEvent& event) override;
    void pointerDragged(const PointerEvent& event) override;
    void pointerReleased(const PointerEvent& event) override;
    void paint(const WidgetNode& node, PaintContext& ctx, UiMesh& out) const override;

private:
    float travel(const ScreenRect& rect) const;
    void follow(const PointerEvent& event);

    glm::vec2 axes_{0.0f};
    std::optional<int> pointer_;
};

} // namespace tf
