// What a frame draws, gathered from the scene: one entry per drawn mesh instance.
#pragma once

#include "platform/render/Image.h"
#include "platform/anim/PoseBlender.h"
#include "platform/render/LineGeometry.h"
#include "platform/core/MeshData.h"

#include <glm/glm.hpp>

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace tf {

class Animation;
class Camera;
class MeshRenderer;
class Runtime;
class SkinnedMeshRenderer;
struct Skin;

// What one drawn copy of a mesh needs, uploaded as is: one entry per instance.
struct InstanceData {
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};    // as authored, with alpha
    glm::vec4 emission{0.0f}; // rgb as authored; w: smoothness
    glm::vec4 mainUv{0.0f, 0.0f, 1.0f, 1.0f}; // offset xy, scale zw
    glm::vec4 bumpUv{0.0f, 0.0f, 1.0f, 1.0f};
    glm::vec4 skin{0.0f}; // x: where its joint matrices start in the frame's joint rows
};

// Renderers whose mesh, textures and shading switches agree draw together; colours, texture
// offsets and poses vary per instance.
struct BatchKey {
    const MeshData* mesh = nullptr;
    const Image* mainTexture = nullptr;
    const Image* bumpMap = nullptr;
    float bumpStrength = 1.0f;
    bool unlit = false;
    bool receiveShadows = true;
    bool skinned = false;     // bent by joint matrices
    bool doubleSided = false; // drawn and lit from both faces
    auto operator<=>(const BatchKey&) const = default;
};

struct Batch {
    BatchKey key;
    std::shared_ptr<const MeshData> mesh;
    std::shared_ptr<const Image> mainTexture;
    std::shared_ptr<const Image> bumpMap;
    std::size_t firstInstance = 0;
    std::size_t instanceCount = 0;
    float meshRadius = 0.0f; // of a sphere round the mesh's origin that holds all of it
};

struct LightData {
    glm::vec3 position{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f}; // where the light shines
    glm::vec3 color{1.0f};                 // times intensity
    float range = 10.0f;
    float spotCosine = -1.0f; // cosine of half the cone; -1: no cone
    bool directional = true;
};

// Everything one frame draws, gathered from the scene without touching the GPU.
struct RenderQueue {
    static constexpr std::size_t kMaxLights = 8;

    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 cameraPosition{0.0f};
    glm::vec3 ambient{0.0f};
    std::vector<InstanceData> instances; // opaque, then transparent
    std::vector<Batch> opaque;
    std::vector<Batch> transparent; // back to front
    std::vector<InstanceData> casterInstances;
    std::vector<Batch> casters; // by mesh alone, over casterInstances
    glm::vec3 casterMin{0.0f}, casterMax{0.0f}; // world bounds of every caster
    std::vector<LightData> lights;              // at most kMaxLights
    bool firstLightCastsShadows = false;
    std::vector<LineVertex> lines;
    // Every skinned instance's joint matrices, three rows (a 3x4 matrix) per joint, each
    // skeleton's once however many of its meshes are drawn.
    std::vector<glm::vec4> jointRows;
};

// Fills a render queue from the scene as a camera sees it, leaving out what it hides. Keeps what it learnt about meshes
// (their bounding radius) and its scratch memory between frames.
class RenderQueueBuilder {
public:
    void build(Runtime& runtime, const Camera& camera, RenderQueue& queue);

private:
    // Instances collected per batch, then laid out batch after batch in first-seen order.
    class Grouping {
    public:
        void clear();
        void add(const BatchKey& key, const Batch& proto, const InstanceData& instance);
        void emit(std::vector<InstanceData>& instances, std::vector<Batch>& batches);

    private:
        std::map<BatchKey, std::uint32_t> index_;
        std::vector<Batch> batches_;
        std::vector<std::pair<std::uint32_t, InstanceData>> items_;
    };
    struct Blended {
        int layer;
        float depth;
        Batch proto;
        InstanceData instance;
    };

    // What one renderer adds this frame, wherever it is drawn from.
    struct Gathering {
        std::array<glm::vec4, 6> planes;
        glm::vec3 cameraForward;
        glm::vec3 casterMin, casterMax;
    };
    float boundingRadius(const std::shared_ptr<const MeshData>& mesh);
    void gatherRenderers(Runtime& runtime, const Camera& camera, RenderQueue& queue);
    void gather(const MeshRenderer& renderer, const glm::mat4& model, float skin, bool skinned, Gathering& at,
                RenderQueue& queue);
    // The first joint row of a skeleton's skin this frame, working out its pose on first use;
    // -1 when the renderer has no Animation to pose it.
    float jointRowsOf(const SkinnedMeshRenderer& renderer, RenderQueue& queue);
    static void sortNearestFirst(RenderQueue& queue, const glm::vec3& cameraForward);
    void emitBlended(RenderQueue& queue);
    static void gatherLights(Runtime& runtime, RenderQueue& queue);
    static void gatherLines(Runtime& runtime, const Camera& camera, RenderQueue& queue);

    std::map<const MeshData*, std::pair<std::weak_ptr<const MeshData>, float>> radii_;
    Grouping opaque_;
    Grouping casters_;
    std::vector<Blended> blended_;
    PoseBlender blender_;
    std::vector<glm::mat4> pose_;
    const Animation* posed_ = nullptr; // whose pose pose_ holds
    std::map<std::pair<const Animation*, const Skin*>, float> skinRows_;
};

} // namespace tf
