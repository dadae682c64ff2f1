// A value between minValue and maxValue, set by pressing or dragging along the widget's rectangle.
#pragma once

#include "platform/core/EntityHandle.h"
#include "platform/scene/ButtonBinding.h"
#include "platform/ui/widgets/Selectable.h"

#include <array>

namespace tf {

enum class SliderDirection { leftToRight, rightToLeft, bottomToTop, topToBottom };

template <>
struct EnumNames<SliderDirection> {
    static constexpr std::array<std::string_view, 4> names{"leftToRight", "rightToLeft", "bottomToTop", "topToBottom"};
};

// A value between minValue and maxValue, set by pressing or dragging along the widget's
// rectangle. Its look is its parts: fillRect stretches from the start to the value and
// handleRect sits at the value (both entities with a UiRect, usually child images).
class UiSlider : public Selectable {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    float value = 0.0f;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::leftToRight;
    EntityHandle fillRect;
    EntityHandle handleRect;
    ButtonBinding onValueChanged;

    static void reflect(Reflector<UiSlider>& r);

    // Sets the value (kept in range, rounded for whole numbers); calls onValueChanged when it
    // changed.
    void setValue(float newValue);
    // 0 at the start, 1 at the end.
    float normalizedValue() const;
    // Moves the fill and handle anchors to the current value; the interface does this before
    // every layout, so code may also write `value` directly (without the callback).
    void placeParts();

    void pointerPressed(const PointerEvent& event) override { follow(event); }
    void pointerDragged(const PointerEvent& event) override { follow(event); }

private:
    float fitted(float v) const;
    int axis() const; // 0 along x, 1 along y
    bool reversed() const;
    void follow(const PointerEvent& event);
};

} // namespace tf
