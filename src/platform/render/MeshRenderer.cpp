// Draws a mesh with a material at its entity's transform.
#include "platform/render/MeshRenderer.h"

#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/TypeRegistry.h"

namespace tf {

template <class Owner>
void MeshRenderer::reflectFields(Reflector<Owner>& r) {
    r.field("mesh", &MeshRenderer::mesh)
        .field("material", &MeshRenderer::shared_)
        .field("castShadows", &MeshRenderer::castShadows)
        .field("receiveShadows", &MeshRenderer::receiveShadows)
        .field("billboard", &MeshRenderer::billboard)
        .field("sortingLayer", &MeshRenderer::sortingLayer)
        .shown("drawnColor", &MeshRenderer::drawnColor)
        .shown("drawnTextureOffset", &MeshRenderer::drawnTextureOffset);
}

template void MeshRenderer::reflectFields(Reflector<MeshRenderer>& r);
template void MeshRenderer::reflectFields(Reflector<SkinnedMeshRenderer>& r);

const Material& MeshRenderer::sharedMaterial() const {
    // Static because callers receive a reference, which must outlive this call.
    static const Material plainWhite;
    return shared_ ? *shared_.asset : plainWhite;
}

Material& MeshRenderer::material() {
    if (!own_) own_ = std::make_unique<Material>(sharedMaterial());
    return *own_;
}

void MeshRenderer::setSharedMaterial(AssetRef<Material> shared) {
    shared_ = std::move(shared);
    // Ends the life of the copy, so references obtained earlier from material() must not be used
    // afterwards.
    own_.reset();
}

} // namespace tf
