// Effects that remove their entity a while after they start.
#include "opponents/DestroyDelayed.h"

#include "platform/core/Entity.h"

namespace tf {

namespace {
constexpr double kStoneLifetime = 0.8;
} // namespace

void DestroyDelayed::reflect(Reflector<DestroyDelayed>& r) { r.field("destroyTime", &DestroyDelayed::destroyTime); }

// The delay is read at the start, so it has to be set before then.
void DestroyDelayed::onStart() { entity().destroy(destroyTime); }

void DeleteParticles::reflect(Reflector<DeleteParticles>& r) { r.field("lifetime", &DeleteParticles::lifetime); }

void DeleteParticles::onStart() { entity().destroy(lifetime); }

void stone::reflect(Reflector<stone>&) {}

void stone::onStart() { entity().destroy(kStoneLifetime); }

} // namespace tf
