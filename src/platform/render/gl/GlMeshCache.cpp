#include "platform/render/gl/GlMeshCache.h"

#include <epoxy/gl.h>

#include <vector>

namespace tf {

namespace {

// One interleaved vertex of eight floats: the normal starts at byte 12, the uv at 24, and the next
// vertex at 32.
struct PackedVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
};

struct SkinVertex {
    glm::u16vec4 joints{0};
    glm::vec4 weights{0.0f};
};

// With a vertex buffer bound, GL takes the attribute pointer as an offset into that buffer.
void* byteOffset(std::size_t bytes) { return reinterpret_cast<void*>(bytes); }

} // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [key, entry] : entries_) release(entry.gl);
}

// The mesh must not be null. The returned reference holds until a sweep drops the entry.
const GlMesh& GlMeshCache::get(const std::shared_ptr<const MeshData>& mesh) {
    Entry& entry = entries_[mesh.get()];
    // A new mesh may take the address of one that has been released.
    if (entry.source.lock() != mesh) {
        // For an entry just created this does nothing, as its vertex array is still 0.
        release(entry.gl);
        entry = {mesh, upload(*mesh)};
    }
    return entry.gl;
}

void GlMeshCache::sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.source.expired()) {
            release(it->second.gl);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

GlMesh GlMeshCache::upload(const MeshData& mesh) {
    std::vector<PackedVertex> vertices(mesh.positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i)
        vertices[i] = {mesh.positions[i], i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0.0f, 1.0f, 0.0f),
                       i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0.0f)};
    GlMesh gl;
    gl.indexCount = static_cast<int>(mesh.indices.size());
    glGenVertexArrays(1, &gl.vertexArray);
    glBindVertexArray(gl.vertexArray);
    glGenBuffers(1, &gl.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, gl.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(PackedVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &gl.indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(PackedVertex));
    glEnableVertexAttribArray(attribute::kPosition);
    glVertexAttribPointer(attribute::kPosition, 3, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(PackedVertex, position)));
    glEnableVertexAttribArray(attribute::kNormal);
    glVertexAttribPointer(attribute::kNormal, 3, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(PackedVertex, normal)));
    glEnableVertexAttribArray(attribute::kUv);
    glVertexAttribPointer(attribute::kUv, 2, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(PackedVertex, uv)));
    if (!mesh.joints.empty()) uploadSkin(mesh, gl);
    glBindVertexArray(0);
    return gl;
}

void GlMeshCache::uploadSkin(const MeshData& mesh, GlMesh& gl) {
    std::vector<SkinVertex> skin(mesh.positions.size());
    for (std::size_t i = 0; i < skin.size() && i < mesh.joints.size() && i < mesh.weights.size(); ++i)
        skin[i] = {mesh.joints[i], mesh.weights[i]};
    glGenBuffers(1, &gl.skinBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, gl.skinBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(skin.size() * sizeof(SkinVertex)), skin.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(SkinVertex));
    glEnableVertexAttribArray(attribute::kJoints);
    glVertexAttribIPointer(attribute::kJoints, 4, GL_UNSIGNED_SHORT, stride, byteOffset(offsetof(SkinVertex, joints)));
    glEnableVertexAttribArray(attribute::kWeights);
    glVertexAttribPointer(attribute::kWeights, 4, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(SkinVertex, weights)));
}

void GlMeshCache::release(GlMesh& mesh) {
    if (mesh.vertexArray == 0) return;
    glDeleteVertexArrays(1, &mesh.vertexArray);
    glDeleteBuffers(1, &mesh.vertexBuffer);
    glDeleteBuffers(1, &mesh.indexBuffer);
    if (mesh.skinBuffer != 0) glDeleteBuffers(1, &mesh.skinBuffer);
    mesh = {};
}

} // namespace tf
