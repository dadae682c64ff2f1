// Registers the effect components: ParticleSystem and SpriteSheetAnimator.
#include "platform/render/particles/EffectTypes.h"

#include "platform/render/particles/ParticleSystem.h"
#include "platform/render/particles/SpriteSheetAnimator.h"
#include "platform/scene/TypeRegistry.h"

namespace tf {

void registerEffectTypes() {
    TypeRegistry& registry = TypeRegistry::instance();
    registry.addComponent<ParticleSystem>("ParticleSystem");
    registry.addComponent<SpriteSheetAnimator>("SpriteSheetAnimator");
}

} // namespace tf
