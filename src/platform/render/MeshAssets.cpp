// Registers meshes with the asset registry.
#include "platform/render/MeshAssets.h"

#include "platform/core/SceneManager.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/ObjFile.h"
#include "platform/scene/Assets.h"

namespace tf {

void addMeshKind(Assets& assets) {
    assets.addKind<MeshData>([](Assets& a, const std::string& path) {
        if (std::optional<MeshData> shape = builtInMesh(path)) return std::make_shared<MeshData>(std::move(*shape));
        if (!path.ends_with(".obj")) throw LoadError("\"" + path + "\" is neither a built-in mesh nor an .obj file");
        return std::make_shared<MeshData>(parseObj(path, readTextFile(a.fullPath(path))));
    });
}

} // namespace tf
