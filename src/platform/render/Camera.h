// Cameras: perspective or orthographic, each drawing into its viewport; the main one serves taps.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ray.h"
#include "platform/scene/TypeRegistry.h"

#include <glm/glm.hpp>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

class Entity;

// What a camera does to its rectangle before drawing: fill it with the background colour, or
// only forget the depths, so it draws over the cameras before it.
enum class CameraClear { solidColor, depthOnly };

template <>
struct EnumNames<CameraClear> {
    static constexpr std::array<std::string_view, 2> names{"solidColor", "depthOnly"};
};

// A camera looking along its entity's forward (+z) axis. Screen points are pixels with the
// origin at the bottom-left of the window. Every active camera draws, lowest depth first, into
// its viewport (fractions of the window from its bottom-left: x, y, width, height); only the
// main camera serves taps, ray casts and scripted taps.
class Camera : public Component {
public:
    float fieldOfView = 60.0f; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    // On a screen narrower than this width-to-height ratio the view opens up and down, so it
    // still sees as far sideways as it would at this ratio; 0 keeps the vertical angle always.
    float narrowestAspect = 0.0f;
    float depth = 0.0f;
    glm::vec4 viewportRect{0.0f, 0.0f, 1.0f, 1.0f};
    bool orthographic = false;
    float orthographicSize = 5.0f; // half the view's height in world units
    CameraClear clearFlags = CameraClear::solidColor;
    // Renderers, lines and world-space canvases on entities with one of these tags stay unseen.
    std::vector<std::string> hiddenTags;
    // Off for a camera that must never serve taps (a minimap), whatever its tag.
    bool canBeMain = true;

    static void reflect(Reflector<Camera>& r);

    // The first active camera tagged "MainCamera", else the first active camera; cameras that
    // cannot be main are passed over. None when there is no such camera.
    static Camera* main(Runtime& runtime);
    // Every active camera, in drawing order: by depth, then creation.
    static std::vector<Camera*> drawOrder(Runtime& runtime);

    glm::vec2 screenSize() const;
    // The viewport in whole pixels: x, y of its bottom-left corner, width, height.
    glm::vec4 pixelRect() const;
    bool hides(const Entity& entity) const;
    float aspect() const;
    // The vertical angle in use, in degrees: fieldOfView, widened on a too narrow screen.
    float verticalFieldOfView() const;
    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix() const;

    Ray screenPointToRay(glm::vec2 screenPoint) const;
    // x, y in pixels and z the distance in front of the camera; none for points behind it.
    std::optional<glm::vec3> worldToScreenPoint(const glm::vec3& world) const;
};

// Lets input scripts tap entities through the main camera.
void addCameraSupport(Runtime& runtime);

} // namespace tf
