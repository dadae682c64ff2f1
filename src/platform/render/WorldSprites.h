// Textured triangles in the 3D scene that are made afresh every frame: 3D text glyphs, particles.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Service.h"
#include "platform/render/Image.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace tf {

struct WorldVertex {
    glm::vec3 position; // world space
    glm::vec2 uv;       // 0..1 over the image, v = 0 at the image's top row
    Color color;
};

// Textured triangles in the 3D scene that are made afresh every frame: 3D text glyphs,
// particles. Drawn after the opaque scene, blended, depth-tested without writing depth.
struct WorldBatch {
    std::shared_ptr<const Image> image; // none: plain colour
    std::vector<WorldVertex> triangles; // three vertices each
    std::string tag;                    // of the entity it shows, for cameras that hide tags; "" for any
};

// Something whose batches are only worth making when someone looks at them.
class DeferredWorldBatches {
public:
    virtual ~DeferredWorldBatches() = default;
    virtual void makeBatches(std::vector<WorldBatch>& out) const = 0;
};

class WorldSprites : public Service {
public:
    void beginFrame() override {
        batches_.clear();
        deferred_.clear();
    }
    void add(WorldBatch batch) { batches_.push_back(std::move(batch)); }
    // The maker's batches take this place in the order; they are made on the frame's first
    // read, so a headless run nobody reads builds none.
    void addDeferred(const DeferredWorldBatches& maker) { deferred_.push_back({batches_.size(), &maker}); }
    const std::vector<WorldBatch>& batches() const;

private:
    struct Deferred {
        std::size_t at;
        const DeferredWorldBatches* maker;
    };
    mutable std::vector<WorldBatch> batches_;
    mutable std::vector<Deferred> deferred_;
};

} // namespace tf
