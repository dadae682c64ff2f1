// The root of a widget tree, covering the whole window or standing in the 3D scene.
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

enum class CanvasRenderMode { screenSpace, worldSpace };

template <>
struct EnumNames<CanvasRenderMode> {
    static constexpr std::array<std::string_view, 2> names{"screenSpace", "worldSpace"};
};

// The root of a widget tree, covering the whole window. Widget sizes are in canvas units; the
// scale turns them into pixels, either fixed or following the window against a reference size
// (matchWidthOrHeight 0 follows the width, 1 the height, between blends the two), or so that the
// whole reference size fits inside the window, however narrow or wide.
//
// A world-space canvas stands in the 3D scene instead: its own UiRect gives its size in canvas
// units about the entity's origin, one unit per unit of the entity's local space (so a bar 100
// units wide under a scale of 0.01 is one metre long), facing along the entity's forward axis,
// or turned like the main camera when faceCamera is set. It is drawn with the scene, hidden
// behind what stands in front of it, and takes no pointers.
class Canvas : public Component {
public:
    CanvasScaleMode scaleMode = CanvasScaleMode::scaleWithScreenSize;
    float scaleFactor = 1.0f; // constant pixel size only
    glm::vec2 referenceResolution{1280.0f, 720.0f};
    float matchWidthOrHeight = 0.5f;
    int sortOrder = 0; // higher draws later, on top
    CanvasRenderMode renderMode = CanvasRenderMode::screenSpace;
    bool faceCamera = false;

    static void reflect(Reflector<Canvas>& r);

    bool inWorld() const { return renderMode == CanvasRenderMode::worldSpace; }
    // Pixels per canvas unit on a screen of this size.
    float pixelScale(glm::vec2 screenSize) const;
};

} // namespace tf
