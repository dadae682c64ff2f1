#include "platform/render/particles/ParticleSprites.h"

#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/WorldSprites.h"
#include "platform/render/particles/ParticleBillboards.h"
#include "platform/render/particles/ParticleSystem.h"

namespace tf {

ParticleSprites::ParticleSprites(Runtime& runtime) : runtime_(runtime), sprites_(runtime.service<WorldSprites>()) {}

void ParticleSprites::endFrame() {
    const Camera* camera = Camera::main(runtime_);
    if (!camera) return;
    const Transform& eye = camera->transform();
    const BillboardView view{eye.position(), eye.right(), eye.up(), eye.forward()};
    for (ParticleSystem* system : runtime_.scene().findObjectsOfType<ParticleSystem>())
        if (system->enabled() && !system->particles().empty()) sprites_.add(particleBillboards(*system, view));
}

} // namespace tf
