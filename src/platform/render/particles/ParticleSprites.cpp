// Hands every shown particle to the world sprites as a billboard turned to the camera.
#include "platform/render/particles/ParticleSprites.h"

#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/particles/ParticleBillboards.h"
#include "platform/render/particles/ParticleSystem.h"

namespace tf {

ParticleSprites::ParticleSprites(Runtime& runtime) : runtime_(runtime), sprites_(runtime.service<WorldSprites>()) {}

void ParticleSprites::endFrame() { sprites_.addDeferred(*this); }

void ParticleSprites::makeBatches(std::vector<WorldBatch>& out) const {
    const Camera* camera = Camera::main(runtime_);
    if (!camera) return;
    const Transform& eye = camera->transform();
    const BillboardView view{eye.position(), eye.right(), eye.up(), eye.forward()};
    for (const ParticleSystem* system : runtime_.scene().findObjectsOfType<ParticleSystem>())
        if (system->enabled() && !system->particles().empty()) out.push_back(particleBillboards(*system, view));
}

} // namespace tf
