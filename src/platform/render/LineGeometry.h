// Dashes of this length with gaps between; a dash length of 0 draws a solid line.
#pragma once

#include "platform/core/Color.h"

#include <glm/glm.hpp>

#include <vector>

namespace tf {

struct LineVertex {
    glm::vec3 position;
    float across; // -1 at one edge, +1 at the other: the shader softens the edges with it
    Color color;
};

struct LineStyle {
    float width = 0.2f;
    Color color;
    // Dashes of this length with gaps between; a dash length of 0 draws a solid line.
    float dashLength = 0.0f;
    float gapLength = 0.0f;
};

// Appends a strip of quads (two triangles each) along the points, each turned to face the
// view point. The dash pattern runs on across corners.
void appendLine(std::vector<LineVertex>& out, const std::vector<glm::vec3>& points, const LineStyle& style,
                const glm::vec3& viewPoint);

} // namespace tf
