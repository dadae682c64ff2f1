// Slides a texture across its surface at a steady rate (water, scrolling stripes).
#include "opponents/ScrollingUVs.h"

#include "platform/core/Runtime.h"
#include "platform/render/MeshRenderer.h"

namespace tf {

void ScrollingUVs::reflect(Reflector<ScrollingUVs>& r) {
    r.field("materialIndex", &ScrollingUVs::materialIndex)
        .field("uvAnimationRate", &ScrollingUVs::uvAnimationRate)
        .field("textureName", &ScrollingUVs::textureName)
        .field("ScrollBump", &ScrollingUVs::ScrollBump)
        .field("bumpName", &ScrollingUVs::bumpName)
        .field("uvOffset", &ScrollingUVs::uvOffset);
}

void ScrollingUVs::onLateUpdate() {
    // Advanced ahead of the checks, so a renderer that was disabled for a while comes back where
    // steady scrolling would have brought it.
    uvOffset += uvAnimationRate * runtime().time().deltaTime();
    // A mesh renderer carries one material: number 0.
    MeshRenderer* renderer = getComponent<MeshRenderer>();
    if (!renderer || !renderer->isActiveAndEnabled() || materialIndex != 0) return;
    Material& material = renderer->material();
    material.setTextureOffset(textureName, uvOffset);
    if (ScrollBump) material.setTextureOffset(bumpName, uvOffset);
}

} // namespace tf
