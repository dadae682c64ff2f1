// A flat line through a list of points, turned towards the camera, with soft edges.
#include "platform/render/LineRenderer.h"

#include "platform/core/Entity.h"
#include "platform/scene/TypeRegistry.h"

namespace tf {

void LineRenderer::reflect(Reflector<LineRenderer>& r) {
    r.field("positions", &LineRenderer::positions)
        .field("useWorldSpace", &LineRenderer::useWorldSpace)
        .field("useChildTransforms", &LineRenderer::useChildTransforms)
        .field("width", &LineRenderer::width)
        .field("color", &LineRenderer::color)
        .field("dashed", &LineRenderer::dashed)
        .field("dashLength", &LineRenderer::dashLength)
        .field("gapLength", &LineRenderer::gapLength);
}

std::vector<glm::vec3> LineRenderer::worldPoints() const {
    std::vector<glm::vec3> points;
    if (useChildTransforms) {
        // Child mode ignores both positions and useWorldSpace; without children the result is
        // empty.
        for (const Transform* child : transform().children()) points.push_back(child->position());
        return points;
    }
    points.reserve(positions.size());
    for (const glm::vec3& p : positions) points.push_back(useWorldSpace ? p : transform().transformPoint(p));
    return points;
}

} // namespace tf
