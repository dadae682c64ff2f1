// Building a model's entities, and the model asset kind.
#include "platform/render/ModelAsset.h"

#include "platform/anim/Animation.h"
#include "platform/core/Entity.h"
#include "platform/core/EntityBatch.h"
#include "platform/render/GltfLoader.h"
#include "platform/render/SkinnedMeshRenderer.h"

#include <filesystem>

namespace tf {

namespace {

template <class Renderer>
Renderer& addRenderer(Entity& entity, const ModelPrimitive& primitive) {
    Renderer& renderer = entity.addComponent<Renderer>();
    renderer.mesh = primitive.mesh;
    renderer.setSharedMaterial(primitive.material);
    return renderer;
}

} // namespace

Entity& ModelAsset::buildInto(EntityBatch& batch, Entity* parent) const {
    Entity& root = batch.create(std::filesystem::path(path).stem().string(), parent);
    std::vector<Entity*> made;
    made.reserve(rig->nodes.size());
    for (std::size_t n = 0; n < rig->nodes.size(); ++n) {
        const RigNode& node = rig->nodes[n];
        Entity& entity = batch.create(node.name, node.parent < 0 ? &root : made[static_cast<std::size_t>(node.parent)]);
        Transform& t = entity.transform();
        t.setLocalPosition(node.rest.translation);
        t.setLocalRotation(node.rest.rotation);
        t.setLocalScale(node.rest.scale);
        made.push_back(&entity);
        const ModelNode& carried = nodes[n];
        if (carried.mesh < 0) continue;
        for (const ModelPrimitive& primitive : meshes[static_cast<std::size_t>(carried.mesh)]) {
            if (carried.skin >= 0 && !primitive.mesh->joints.empty())
                addRenderer<SkinnedMeshRenderer>(entity, primitive)
                    .bindSkin(skins[static_cast<std::size_t>(carried.skin)], batch, root);
            else
                addRenderer<MeshRenderer>(entity, primitive);
        }
    }
    if (!rig->clips.empty() || !skins.empty()) root.addComponent<Animation>().bindRig(rig, batch, made);
    return root;
}

void addModelKind(Assets& assets) {
    assets.addKind<ModelSource>([](Assets& a, const std::string& path) -> std::shared_ptr<ModelSource> {
        return loadGltf(path, a.fullPath(path));
    });
}

} // namespace tf
