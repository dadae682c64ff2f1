#pragma once

#include "platform/render/RenderQueue.h"
#include "platform/render/ShadowCascades.h"

#include <map>
#include <memory>
#include <vector>

namespace tf {

class GlMeshCache;
class GlProgram;
class InstanceBuffer;
class SkinningBuffer;

// Draws what casts shadows into one depth map per cascade, seen from the directional light.
class ShadowPass {
public:
    static constexpr int kMapSize = 1024;
    static constexpr int kMaxCascades = 4;

    ShadowPass();
    ~ShadowPass();
    ShadowPass(const ShadowPass&) = delete;
    ShadowPass& operator=(const ShadowPass&) = delete;

    // Draws each cascade's own casters into its map; returns the number of draw calls it made.
    int render(const std::vector<ShadowCascade>& cascades, const std::vector<std::vector<Batch>>& castersPerCascade,
               GlMeshCache& meshes, const InstanceBuffer& instances, const SkinningBuffer& joints, int bonesPerVertex);
    unsigned depthMaps() const { return depthMaps_; }

private:
    // The depth program for plain casters (0) or skinned ones with that many bones per vertex.
    struct Program {
        explicit Program(int bones);
        std::unique_ptr<GlProgram> program;
        int viewProjection = -1;
    };
    Program& programFor(int bones);

    std::map<int, std::unique_ptr<Program>> programs_;
    unsigned depthMaps_ = 0;
    unsigned framebuffer_ = 0;
};

} // namespace tf
