// The corners of particle billboards turned to the camera.
#include "platform/render/particles/ParticleBillboards.h"

#include "platform/core/Transform.h"
#include "platform/render/particles/ParticleSystem.h"

#include <algorithm>
#include <numeric>

namespace tf {

WorldBatch particleBillboards(const ParticleSystem& system, const BillboardView& view) {
    const std::vector<Particle>& particles = system.particles();
    const bool local = !system.simulateInWorldSpace;
    const glm::mat4& toWorld = system.transform().localToWorld();
    std::vector<glm::vec3> centres(particles.size());
    std::vector<float> depths(particles.size());
    for (std::size_t i = 0; i < particles.size(); ++i) {
        centres[i] = local ? glm::vec3(toWorld * glm::vec4(particles[i].position, 1.0f)) : particles[i].position;
        depths[i] = glm::dot(centres[i] - view.position, view.forward);
    }
    std::vector<std::size_t> order(particles.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return depths[a] > depths[b]; });

    WorldBatch batch{system.image(), {}, {}};
    batch.triangles.reserve(particles.size() * 6);
    for (const std::size_t i : order) {
        const Particle& p = particles[i];
        const float half = 0.5f * system.sizeOf(p);
        const glm::vec3 across = view.right * half;
        const glm::vec3 upward = view.up * half;
        const Color color = system.colorOf(p);
        const WorldVertex bottomLeft{centres[i] - across - upward, {0.0f, 1.0f}, color};
        const WorldVertex topLeft{centres[i] - across + upward, {0.0f, 0.0f}, color};
        const WorldVertex topRight{centres[i] + across + upward, {1.0f, 0.0f}, color};
        const WorldVertex bottomRight{centres[i] + across - upward, {1.0f, 1.0f}, color};
        batch.triangles.insert(batch.triangles.end(), {bottomLeft, topLeft, topRight, bottomLeft, topRight, bottomRight});
    }
    return batch;
}

} // namespace tf
