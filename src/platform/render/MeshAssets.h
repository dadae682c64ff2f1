// Registers meshes with the asset registry.
#pragma once

namespace tf {

class Assets;

// Registers meshes with the asset registry: a built-in shape by name ("cube", see
// MeshPrimitives.h) or an OBJ file by path ("meshes/tower.obj").
void addMeshKind(Assets& assets);

} // namespace tf
