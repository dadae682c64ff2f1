// The root of a widget tree, covering the whole window.
#pragma once

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"

#include <glm/glm.hpp>

#include <array>

namespace tf {

enum class CanvasScaleMode { constantPixelSize, scaleWithScreenSize, fitInsideScreen };

template <>
struct EnumNames<CanvasScaleMode> {
    static constexpr std::array<std::string_view, 3> names{"constantPixelSize", "scaleWithScreenSize",
                                                           "fitInsideScreen"};
};

// The root of a widget tree, covering the whole window. Widget sizes are in canvas units; the
// scale turns them into pixels, either fixed or following the window against a reference size
// (matchWidthOrHeight 0 follows the width, 1 the height, between blends the two), or so that the
// whole reference size fits inside the window, however narrow or wide.
class Canvas : public Component {
public:
    CanvasScaleMode scaleMode = CanvasScaleMode::scaleWithScreenSize;
    float scaleFactor = 1.0f; // constant pixel size only
    glm::vec2 referenceResolution{1280.0f, 720.0f};
    float matchWidthOrHeight = 0.5f;
    int sortOrder = 0; // higher draws later, on top

    static void reflect(Reflector<Canvas>& r);

    // Pixels per canvas unit on a screen of this size.
    float pixelScale(glm::vec2 screenSize) const;
};

} // namespace tf
