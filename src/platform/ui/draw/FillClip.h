// Clips a widget's triangles to a fill amount (sliders, radial and bar fills).
#pragma once

#include "platform/ui/ScreenRect.h"
#include "platform/ui/draw/UiMesh.h"

#include <glm/glm.hpp>

#include <vector>

namespace tf {

// Keeps the side of a line where dot(normal, p - point) >= 0.
struct HalfPlane {
    glm::vec2 point{0.0f};
    glm::vec2 normal{0.0f};
};

// A convex region as the half-planes that bound it.
using ConvexRegion = std::vector<HalfPlane>;

// Cuts every triangle of a mesh to a convex region and appends what is left, with positions,
// texture coordinates and colours interpolated along the cuts.
void clipMeshInto(const UiMesh& source, const ConvexRegion& region, UiMesh& out);

enum class FillMethod { horizontal, vertical, radial360 };
enum class FillOrigin { bottom, right, top, left };

// The part of a rect that a fill amount covers, as convex regions (a radial fill past half a
// turn needs two). Horizontal fills start at the left, or the right for FillOrigin::right;
// vertical ones at the bottom, or the top for FillOrigin::top; radial ones sweep from the named
// side, clockwise or not, in the rect's own proportions.
std::vector<ConvexRegion> fillRegions(const ScreenRect& rect, FillMethod method, FillOrigin origin, bool clockwise,
                                      float amount);

} // namespace tf
