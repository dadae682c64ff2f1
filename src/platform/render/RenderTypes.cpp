// Registration of the render components.
#include "platform/render/RenderTypes.h"

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SceneLighting.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/particles/ParticleSystem.h"
#include "platform/render/particles/SpriteSheetAnimator.h"
#include "platform/scene/TypeRegistry.h"

namespace tf {

void registerRenderTypes() {
    TypeRegistry& registry = TypeRegistry::instance();
    registry.addComponent<Camera>("Camera");
    registry.addComponent<MeshRenderer>("MeshRenderer");
    registry.addComponent<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    registry.addComponent<Light>("Light");
    registry.addComponent<LineRenderer>("LineRenderer");
    registry.addComponent<SceneLighting>("SceneLighting");
    registry.addComponent<TextMesh>("TextMesh");
    registry.addComponent<ParticleSystem>("ParticleSystem");
    registry.addComponent<SpriteSheetAnimator>("SpriteSheetAnimator");
}

} // namespace tf
