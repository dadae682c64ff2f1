// Where a widget sits inside its parent's rectangle.
#include "platform/ui/UiRect.h"

namespace tf {

void UiRect::reflect(Reflector<UiRect>& r) {
    r.field("anchorMin", &UiRect::anchorMin)
        .field("anchorMax", &UiRect::anchorMax)
        .field("pivot", &UiRect::pivot)
        .field("anchoredPosition", &UiRect::anchoredPosition)
        .field("sizeDelta", &UiRect::sizeDelta);
}

ScreenRect UiRect::place(const ScreenRect& parent, float scale) const {
    const glm::vec2 lo = parent.min + parent.size() * anchorMin;
    const glm::vec2 hi = parent.min + parent.size() * anchorMax;
    const glm::vec2 size = (hi - lo) + sizeDelta * scale;
    // Across an 800 pixel parent at scale 2, anchors 0.5, pivot 0.5, position 10 and size 100 give
    // an anchor point of 400, a size of 200 and a span from 400 + 20 - 100 = 320 to 520.
    const glm::vec2 anchorPoint = glm::mix(lo, hi, pivot);
    const glm::vec2 min = anchorPoint + anchoredPosition * scale - size * pivot;
    return {min, min + size};
}

} // namespace tf
