// A perspective camera looking along its entity's forward (+z) axis.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ray.h"
#include "platform/scene/TypeRegistry.h"

#include <glm/glm.hpp>

#include <optional>

namespace tf {

// A perspective camera looking along its entity's forward (+z) axis. Screen points are pixels
// with the origin at the bottom-left of the window.
class Camera : public Component {
public:
    float fieldOfView = 60.0f; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    // On a screen narrower than this width-to-height ratio the view opens up and down, so it
    // still sees as far sideways as it would at this ratio; 0 keeps the vertical angle always.
    float narrowestAspect = 0.0f;

    static void reflect(Reflector<Camera>& r);

    // The first active camera tagged "MainCamera", else the first active camera; or none.
    static Camera* main(Runtime& runtime);

    glm::vec2 screenSize() const;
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
