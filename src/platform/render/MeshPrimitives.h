// The built-in shapes, centred on the origin, with normals and uvs.
#pragma once

#include "platform/core/MeshData.h"

#include <optional>
#include <string_view>

namespace tf {

// The built-in shapes, centred on the origin, with normals and uvs. Triangles wind so that
// cross(b - a, c - a) points out of the surface.
//   cube      1 x 1 x 1
//   plane     10 x 10 on xz, facing +y, split 10 x 10
//   quad      1 x 1 on xy, facing -z (towards a camera that looks along +z)
//   disc      diameter 1 on xz, facing +y
//   cylinder  diameter 1, height 2, along y
//   cone      base diameter 1 at y = -0.5, tip at y = 0.5
//   sphere    diameter 1
//   capsule   diameter 1, height 2, along y
// Nothing for any other name.
std::optional<MeshData> builtInMesh(std::string_view name);

} // namespace tf
