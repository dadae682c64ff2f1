#pragma once

#include "platform/core/Color.h"
#include "platform/core/Service.h"
#include "platform/render/Image.h"

#include <glm/glm.hpp>

#include <memory>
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
};

class WorldSprites : public Service {
public:
    void beginFrame() override { batches_.clear(); }
    void add(WorldBatch batch) { batches_.push_back(std::move(batch)); }
    const std::vector<WorldBatch>& batches() const { return batches_; }

private:
    std::vector<WorldBatch> batches_;
};

} // namespace tf
