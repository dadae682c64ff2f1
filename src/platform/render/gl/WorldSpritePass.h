// Draws the frame's world-space textured triangles (3D text, particles).
#pragma once

#include "platform/render/WorldSprites.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace tf {

class GlProgram;
class GlTextureCache;
class TriangleStream;

// Draws the frame's world-space textured triangles (3D text, particles) as they are made:
// unlit, blended, depth-tested without writing depth. The caller sets the blend and depth state.
class WorldSpritePass {
public:
    WorldSpritePass();
    ~WorldSpritePass();
    WorldSpritePass(const WorldSpritePass&) = delete;
    WorldSpritePass& operator=(const WorldSpritePass&) = delete;

    // Leaves out the batches whose tag is hidden; returns the number of draw calls it made.
    int render(const std::vector<WorldBatch>& batches, const std::vector<std::string>& hiddenTags,
               const glm::mat4& viewProjection, GlTextureCache& textures);

private:
    std::unique_ptr<GlProgram> program_;
    int viewProjectionLocation_ = -1;
    std::unique_ptr<TriangleStream> stream_;
};

} // namespace tf
