// A value between minValue and maxValue, set by pressing or dragging along the widget's rectangle.
#include "platform/ui/widgets/UiSlider.h"

#include "platform/core/Entity.h"
#include "platform/ui/UiRect.h"

#include <algorithm>
#include <cmath>

namespace tf {

void UiSlider::reflect(Reflector<UiSlider>& r) {
    reflectSelectable(r);
    r.field("minValue", &UiSlider::minValue)
        .field("maxValue", &UiSlider::maxValue)
        .field("value", &UiSlider::value)
        .field("wholeNumbers", &UiSlider::wholeNumbers)
        .field("direction", &UiSlider::direction)
        .field("fillRect", &UiSlider::fillRect)
        .field("handleRect", &UiSlider::handleRect)
        .field("onValueChanged", &UiSlider::onValueChanged);
}

float UiSlider::fitted(float v) const {
    // minValue may be above maxValue, and std::clamp needs its bounds in order.
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void UiSlider::setValue(float newValue) {
    const float v = fitted(newValue);
    if (v == value) return;
    value = v;
    fire(onValueChanged);
}

float UiSlider::normalizedValue() const {
    // Equal bounds would divide by zero below. Swapped bounds still work: from 10 to 0, a value of
    // 4 gives -6 / -10 = 0.6.
    if (maxValue == minValue) return 0.0f;
    return std::clamp((fitted(value) - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

int UiSlider::axis() const {
    return direction == SliderDirection::bottomToTop || direction == SliderDirection::topToBottom ? 1 : 0;
}

bool UiSlider::reversed() const {
    return direction == SliderDirection::rightToLeft || direction == SliderDirection::topToBottom;
}

void UiSlider::placeParts() {
    value = fitted(value);
    const float t = normalizedValue();
    const int axis = this->axis();
    if (Entity* fill = fillRect.get())
        if (UiRect* rect = fill->getComponent<UiRect>()) {
            rect->anchorMin = {0.0f, 0.0f};
            rect->anchorMax = {1.0f, 1.0f};
            // At t = 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed.
            if (reversed())
                rect->anchorMin[axis] = 1.0f - t;
            else
                rect->anchorMax[axis] = t;
        }
    if (Entity* handle = handleRect.get())
        if (UiRect* rect = handle->getComponent<UiRect>()) {
            rect->anchorMin = {0.0f, 0.0f};
            rect->anchorMax = {1.0f, 1.0f};
            rect->anchorMin[axis] = rect->anchorMax[axis] = reversed() ? 1.0f - t : t;
        }
}

void UiSlider::follow(const PointerEvent& event) {
    const int axis = this->axis();
    const float length = event.rect.size()[axis];
    // A rectangle without length has no fraction to offer, so the value stays.
    if (length <= 0.0f) return;
    float t = std::clamp((event.position[axis] - event.rect.min[axis]) / length, 0.0f, 1.0f);
    if (reversed()) t = 1.0f - t;
    setValue(minValue + (maxValue - minValue) * t);
}

} // namespace tf
