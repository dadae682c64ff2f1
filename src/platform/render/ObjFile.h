// Reads Wavefront OBJ meshes.
#pragma once

#include "platform/core/MeshData.h"

#include <string>

namespace tf {

// Reads Wavefront OBJ text: v, vt, vn and f lines (polygons become fans; negative indices
// count back). Groups, objects, smoothing and material lines are skipped. Faces without
// normals get smooth ones from the faces around them. Throws LoadError naming the path
// and line.
MeshData parseObj(const std::string& path, const std::string& text);

} // namespace tf
