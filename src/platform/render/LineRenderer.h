// A flat line through a list of points, turned towards the camera, with soft edges.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"

#include <glm/glm.hpp>

#include <vector>

namespace tf {

template <class Owner>
class Reflector;

// A flat line through a list of points, turned towards the camera, with soft edges: routes
// and roads. The points are `positions` (in world space, or in the entity's own space when
// useWorldSpace is off) or, with useChildTransforms, the children's positions in order.
class LineRenderer : public Component {
public:
    std::vector<glm::vec3> positions;
    bool useWorldSpace = true;
    bool useChildTransforms = false;
    float width = 0.2f;
    Color color;
    bool dashed = false;
    float dashLength = 0.6f;
    float gapLength = 0.4f;

    static void reflect(Reflector<LineRenderer>& r);

    // The points in world space, as they are drawn this frame.
    std::vector<glm::vec3> worldPoints() const;
};

} // namespace tf
