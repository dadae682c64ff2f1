// The root of a widget tree, covering the whole window or standing in the 3D scene.
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace tf {

void Canvas::reflect(Reflector<Canvas>& r) {
    r.field("scaleMode", &Canvas::scaleMode)
        .field("scaleFactor", &Canvas::scaleFactor)
        .field("referenceResolution", &Canvas::referenceResolution)
        .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .field("sortOrder", &Canvas::sortOrder)
        .optionalField("renderMode", &Canvas::renderMode)
        .optionalField("faceCamera", &Canvas::faceCamera);
}

float Canvas::pixelScale(glm::vec2 screenSize) const {
    if (scaleMode == CanvasScaleMode::constantPixelSize) return std::max(scaleFactor, 1e-3f);
    // Keeps the divisions and logarithms below defined; a zero or negative size gives a scale of
    // 1.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenSize.x <= 0.0f || screenSize.y <= 0.0f)
        return 1.0f;
    if (scaleMode == CanvasScaleMode::fitInsideScreen)
        return std::min(screenSize.x / referenceResolution.x, screenSize.y / referenceResolution.y);
    // Blending in log space keeps a 2x wider and 2x taller screen symmetric around the reference.
    const float byWidth = std::log2(screenSize.x / referenceResolution.x);
    const float byHeight = std::log2(screenSize.y / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // For 2560x720 against 1280x720, byWidth is 1 and byHeight 0, so a match of 0.5 gives 2^0.5,
    // about 1.41.
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

} // namespace tf
