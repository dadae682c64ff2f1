// The casters that can throw a shadow into one cascade.
#include "platform/render/ShadowCasters.h"

#include <algorithm>
#include <cmath>

namespace tf {

void selectCasters(const RenderQueue& queue, const ShadowCascade& cascade, std::vector<InstanceData>& instances,
                   std::vector<Batch>& batches) {
    const glm::mat4& m = cascade.viewProjection;
    // The box is an orthographic one: clip space is world space scaled along each light axis.
    const glm::vec3 scale{glm::length(glm::vec3(m[0][0], m[1][0], m[2][0])), glm::length(glm::vec3(m[0][1], m[1][1], m[2][1])),
                          glm::length(glm::vec3(m[0][2], m[1][2], m[2][2]))};
    for (const Batch& caster : queue.casters) {
        Batch selected = caster;
        // Starts at the current end of the shared list, so batches of earlier cascades keep
        // pointing at their own instances.
        selected.firstInstance = instances.size();
        selected.instanceCount = 0;
        for (std::size_t i = caster.firstInstance; i < caster.firstInstance + caster.instanceCount; ++i) {
            const InstanceData& instance = queue.casterInstances[i];
            const glm::mat4& model = instance.model;
            // Uses the largest axis scale so the sphere still holds an unevenly scaled mesh:
            // radius 2 scaled by 1, 3, 1 becomes 6.
            const float radius = caster.meshRadius * std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                                                glm::length(glm::vec3(model[2]))});
            // The model's last column is the mesh origin, the sphere's centre.
            const glm::vec4 clip = m * model[3];
            if (std::abs(clip.x) > 1.0f + radius * scale.x || std::abs(clip.y) > 1.0f + radius * scale.y ||
                clip.z > 1.0f + radius * scale.z)
                continue;
            instances.push_back(instance);
            ++selected.instanceCount;
        }
        if (selected.instanceCount > 0) batches.push_back(std::move(selected));
    }
}

} // namespace tf
