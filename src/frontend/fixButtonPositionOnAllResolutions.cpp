// Moves a button sideways for the screen's shape.
#include "frontend/fixButtonPositionOnAllResolutions.h"

#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"

namespace tf {

namespace {
// The ratio the buttons were laid out for.
constexpr float kDesignAspect = 1.67f;
} // namespace

// On the right side, 1.75 gives (1.75 - 1.67) * 3.4 = 0.272 outward, and 4:3 gives (1.333 - 1.67)
// * 5.2, about 1.75 inward.
float buttonShiftForAspect(float a, float side, float authored) {
    if (a > 1.6f && a <= kDesignAspect) return 0.0f;
    if (a > kDesignAspect && a <= 1.78f) return (a - kDesignAspect) * 3.4f * side;
    if (a >= 1.5f && a <= 1.6f) return (a - kDesignAspect) * 3.0f * side;
    if (a >= 1.3f && a < 1.5f) return (a - kDesignAspect) * 5.2f * side;
    return authored;
}

void fixButtonPositionOnAllResolutions::reflect(Reflector<fixButtonPositionOnAllResolutions>& r) {
    r.field("positionFix", &fixButtonPositionOnAllResolutions::positionFix)
        .field("initialPosition", &fixButtonPositionOnAllResolutions::initialPosition);
}

void fixButtonPositionOnAllResolutions::onStart() {
    glm::vec3 p = transform().localPosition();
    initialPosition = p.x;
    const glm::ivec2 screen = runtime().screenSize();
    // A screen without height gets the ratio 0, which no range covers, so the authored shift is
    // used.
    const float aspect = screen.y > 0 ? static_cast<float>(screen.x) / static_cast<float>(screen.y) : 0.0f;
    positionFix = buttonShiftForAspect(aspect, initialPosition >= 0.0f ? 1.0f : -1.0f, positionFix);
    p.x = initialPosition + positionFix;
    transform().setLocalPosition(p);
}

} // namespace tf
