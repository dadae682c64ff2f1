#pragma once

#include "platform/render/RenderQueue.h"
#include "platform/render/ShadowCascades.h"
#include "platform/render/WorldSprites.h"

#include <map>
#include <memory>
#include <vector>

namespace tf {

class GlMeshCache;
class GlProgram;
class GlTextureCache;
class InstanceBuffer;
class SkinningBuffer;
class WorldSpritePass;

// Draws the lit, shadowed meshes of a frame: opaque batches first, then lines and world
// sprites, then what is see-through, far to near.
class ScenePass {
public:
    ScenePass();
    ~ScenePass();
    ScenePass(const ScenePass&) = delete;
    ScenePass& operator=(const ScenePass&) = delete;

    struct Shadows {
        const std::vector<ShadowCascade>* cascades = nullptr; // none: no shadows this frame
        unsigned depthMaps = 0;
        float distance = 0.0f;
        int mapSize = 1;
    };

    struct Skinning {
        const SkinningBuffer& joints; // the queue's joint rows, uploaded
        int bonesPerVertex = 4;       // 1, 2 or 4
    };

    // Returns the number of draw calls it made.
    int render(const RenderQueue& queue, const std::vector<WorldBatch>& sprites, const Shadows& shadows,
               GlMeshCache& meshes, GlTextureCache& textures, const InstanceBuffer& instances, const Skinning& skinning);

private:
    struct Locations;
    // One program per set of features a batch needs and count of lights, built when first wanted.
    struct Variant {
        std::unique_ptr<GlProgram> program;
        std::unique_ptr<Locations> at;
        unsigned frame = 0; // the last frame whose uniforms it has
    };
    Variant& variantFor(const Batch& batch, const RenderQueue& queue, bool frameShadowed);
    void setFrameUniforms(Variant& variant, const RenderQueue& queue, const Shadows& shadows);
    int drawBatches(const std::vector<Batch>& batches, float alphaCutoff, const RenderQueue& queue,
                    const Shadows& shadows, GlMeshCache& meshes, GlTextureCache& textures,
                    const InstanceBuffer& instances);
    int drawLines(const RenderQueue& queue);

    std::map<unsigned, Variant> variants_;
    unsigned frame_ = 0;
    int bonesPerVertex_ = 4;
    std::unique_ptr<GlProgram> lineProgram_;
    std::unique_ptr<WorldSpritePass> sprites_;
    int lineViewProjection_ = -1;
    unsigned lineArray_ = 0;
    unsigned lineBuffer_ = 0;
};

} // namespace tf
