// Draws a mesh bent by a skin, posed by the Animation of the model it came from.
#pragma once

#include "platform/core/EntityHandle.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Skin.h"

#include <memory>

namespace tf {

class Animation;
class EntityBatch;

// Made by models. Its mesh is drawn at the model root's transform with every vertex moved by
// its joints as the root's Animation poses them (joint entities are not read), so units of one
// model share one instanced draw however many there are.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    static void reflect(Reflector<SkinnedMeshRenderer>& r);

    // The skin and the model root that carries the Animation, a batch entity being built.
    void bindSkin(std::shared_ptr<const Skin> skin, EntityBatch& batch, Entity& modelRoot);
    const Skin* skin() const { return skin_.get(); }
    // The model root; null once it is gone.
    Entity* modelRoot() const { return root_.get(); }
    const Animation* animation() const;
    int jointCount() const { return skin_ ? static_cast<int>(skin_->joints.size()) : 0; }

private:
    std::shared_ptr<const Skin> skin_;
    EntityHandle root_;
};

} // namespace tf
