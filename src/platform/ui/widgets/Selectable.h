// What pressable widgets share: hover, press and release by each pointer.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/ScreenRect.h"

#include <glm/glm.hpp>

namespace tf {

class Input;
struct ButtonBinding;

// One pointer's part in a press: the mouse (id kMouse) or a touch (its id).
struct PointerEvent {
    static constexpr int kMouse = -1;
    int pointerId = kMouse;
    glm::vec2 position{0.0f};
    ScreenRect rect; // the pressed widget's rectangle at the time
};

// A widget that takes presses: buttons, sliders, drop-downs, input fields, the joystick. The
// interface tracks hover and presses and calls the handlers; a press that ends over the same
// widget is a click. The state colours tint the entity's image.
class Selectable : public Component {
public:
    bool interactable = true;
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color highlightedColor{0.85f, 0.85f, 0.85f, 1.0f};
    Color pressedColor{0.7f, 0.7f, 0.7f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool hovered() const { return hovered_; }
    bool pressed() const { return presses_ > 0; }
    // The state colour; usable is false when this or a group above is not interactable.
    Color stateColor(bool usable) const;

    virtual void pointerPressed(const PointerEvent& /*event*/) {}
    virtual void pointerDragged(const PointerEvent& /*event*/) {}
    virtual void pointerReleased(const PointerEvent& /*event*/) {}
    virtual void clicked() {}
    // Widgets that take keys while focused (input fields).
    virtual bool takesFocus() const { return false; }
    virtual void typing(const Input& /*input*/) {}
    virtual void focusChanged(bool /*focused*/) {}

    // Kept by the interface.
    void setHovered(bool hovered) { hovered_ = hovered; }
    void addPress(int delta) { presses_ += delta; }

protected:
    template <class T>
    static void reflectSelectable(Reflector<T>& r) {
        r.field("interactable", &Selectable::interactable)
            .field("normalColor", &Selectable::normalColor)
            .field("highlightedColor", &Selectable::highlightedColor)
            .field("pressedColor", &Selectable::pressedColor)
            .field("disabledColor", &Selectable::disabledColor);
    }
    // Calls a binding and logs what went wrong, if anything.
    void fire(const ButtonBinding& binding) const;

private:
    bool hovered_ = false;
    int presses_ = 0;
};

} // namespace tf
