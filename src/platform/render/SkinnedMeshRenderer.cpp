// The skinned renderer's link to its skin and its model's Animation.
#include "platform/render/SkinnedMeshRenderer.h"

#include "platform/anim/Animation.h"
#include "platform/core/Entity.h"
#include "platform/core/EntityBatch.h"
#include "platform/scene/TypeRegistry.h"

namespace tf {

void SkinnedMeshRenderer::reflect(Reflector<SkinnedMeshRenderer>& r) {
    reflectFields(r);
    r.shown("joints", &SkinnedMeshRenderer::jointCount);
}

void SkinnedMeshRenderer::bindSkin(std::shared_ptr<const Skin> skin, EntityBatch& batch, Entity& modelRoot) {
    skin_ = std::move(skin);
    batch.link(root_, modelRoot);
}

const Animation* SkinnedMeshRenderer::animation() const {
    const Entity* root = root_.get();
    return root ? root->getComponent<Animation>() : nullptr;
}

} // namespace tf
