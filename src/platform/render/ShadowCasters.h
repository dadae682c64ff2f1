// The casters that can throw a shadow into one cascade.
#pragma once

#include "platform/render/RenderQueue.h"
#include "platform/render/ShadowCascades.h"

#include <vector>

namespace tf {

// The casters that can throw a shadow into one cascade: those inside its box across the light
// and not wholly beyond its far side (nearer the light is always in: the box reaches back to
// every caster). Appends their instances and the batches over them, by mesh as before.
void selectCasters(const RenderQueue& queue, const ShadowCascade& cascade, std::vector<InstanceData>& instances,
                   std::vector<Batch>& batches);

} // namespace tf
