// A loaded model file: its node tree, meshes, materials, skins and clips, and how it becomes entities.
#pragma once

#include "platform/anim/Rig.h"
#include "platform/core/MeshData.h"
#include "platform/render/Material.h"
#include "platform/render/Skin.h"
#include "platform/scene/ModelSource.h"

#include <memory>
#include <string>
#include <vector>

namespace tf {

// One drawn part of a mesh: its geometry with one material.
struct ModelPrimitive {
    AssetRef<MeshData> mesh;
    AssetRef<Material> material;
};

// What a rig node carries besides its pose.
struct ModelNode {
    int mesh = -1; // into ModelAsset::meshes
    int skin = -1; // into ModelAsset::skins, when the mesh is skinned
};

class ModelAsset final : public ModelSource {
public:
    std::string path;
    std::shared_ptr<const Rig> rig;
    std::vector<ModelNode> nodes; // one per rig node
    std::vector<std::vector<ModelPrimitive>> meshes;
    std::vector<std::shared_ptr<const Skin>> skins;

    // The root is named after the file; each node becomes an entity of the node's name with a
    // renderer per primitive (skinned ones posed by the root's Animation). A model with clips
    // or skins gives its root an Animation with the file's clips.
    Entity& buildInto(EntityBatch& batch, Entity* parent) const override;
};

// Registers models with the asset registry: glTF 2.0 files, "models/knight_blue.glb".
void addModelKind(Assets& assets);

} // namespace tf
