// Registers the effect components: ParticleSystem and SpriteSheetAnimator.
#pragma once

namespace tf {

// Registers the effect components: ParticleSystem and SpriteSheetAnimator.
void registerEffectTypes();

} // namespace tf
