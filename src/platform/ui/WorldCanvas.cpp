// A canvas placed over a point of the world, seen through the main camera.
#include "platform/ui/WorldCanvas.h"

#include "platform/core/Entity.h"
#include "platform/render/Camera.h"

#include <cmath>

namespace tf {

void WorldCanvas::reflect(Reflector<WorldCanvas>& r) {
    r.field("size", &WorldCanvas::size).field("unitsPerMetre", &WorldCanvas::unitsPerMetre);
}

std::optional<WorldCanvas::Placement> WorldCanvas::place(Runtime& runtime) const {
    const Camera* camera = Camera::main(runtime);
    if (!camera || unitsPerMetre <= 0.0f) return std::nullopt;
    const std::optional<glm::vec3> centre = camera->worldToScreenPoint(transform().position());
    if (!centre || centre->z <= camera->nearClipPlane) return std::nullopt;
    // Pixels a metre spans at that distance, straight on.
    const float halfAngle = glm::radians(camera->verticalFieldOfView()) * 0.5f;
    const float pixelsPerMetre = camera->screenSize().y / (2.0f * centre->z * std::tan(halfAngle));
    Placement placement;
    placement.scale = pixelsPerMetre / unitsPerMetre;
    const glm::vec2 half = size * placement.scale * 0.5f;
    const glm::vec2 at(centre->x, centre->y);
    placement.rect = {at - half, at + half};
    return placement;
}

} // namespace tf
