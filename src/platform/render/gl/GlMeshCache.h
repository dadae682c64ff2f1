#pragma once

#include "platform/core/MeshData.h"

#include <map>
#include <memory>

namespace tf {

// Vertex attribute slots shared by the mesh buffers and the shaders.
namespace attribute {
constexpr unsigned kPosition = 0;
constexpr unsigned kNormal = 1;
constexpr unsigned kUv = 2;
constexpr unsigned kModel = 3; // four slots, one per matrix column
constexpr unsigned kColor = 7;
constexpr unsigned kEmission = 8;
constexpr unsigned kMainUv = 9;
constexpr unsigned kBumpUv = 10;
constexpr unsigned kJoints = 11;
constexpr unsigned kWeights = 12;
constexpr unsigned kSkin = 13;
} // namespace attribute

struct GlMesh {
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    unsigned skinBuffer = 0; // joints and weights, for a skinned mesh
    int indexCount = 0;
};

// GPU copies of the meshes in use, made on first draw; a mesh that is gone from the CPU side
// is dropped at the next sweep.
class GlMeshCache {
public:
    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    const GlMesh& get(const std::shared_ptr<const MeshData>& mesh);
    void sweep();

private:
    struct Entry {
        std::weak_ptr<const MeshData> source;
        GlMesh gl;
    };
    static GlMesh upload(const MeshData& mesh);
    static void uploadSkin(const MeshData& mesh, GlMesh& gl);
    static void release(GlMesh& mesh);

    std::map<const MeshData*, Entry> entries_;
};

} // namespace tf
