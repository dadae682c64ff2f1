// A triangle mesh for static ground and walls.
#include "platform/physics/MeshCollider.h"

#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"

#include <string>

namespace tf {

namespace {

// Why a triangle list cannot be used, or "" when it can.
template <class Index>
std::string problemWith(std::size_t vertexCount, const std::vector<Index>& indices) {
    if (indices.size() % 3 != 0) return std::to_string(indices.size()) + " indices do not make whole triangles";
    for (const Index i : indices) {
        // Widening to a signed type lets one range check serve signed and unsigned indices: with 4
        // vertices, 0 to 3 pass while -1 and 4 are reported.
        const auto index = static_cast<long long>(i);
        if (index < 0 || index >= static_cast<long long>(vertexCount))
            return "index " + std::to_string(index) + " is outside the " + std::to_string(vertexCount) + " vertices";
    }
    return {};
}

} // namespace

void MeshCollider::reflect(Reflector<MeshCollider>& r) {
    reflectCollider(r);
    r.field("mesh", &MeshCollider::mesh)
        .field("vertices", &MeshCollider::vertices)
        .field("triangles", &MeshCollider::triangles);
}

void MeshCollider::onCreate() {
    std::string problem;
    if (mesh) {
        problem = problemWith(mesh->positions.size(), mesh->indices);
        if (problem.empty()) {
            positions_ = mesh->positions;
            indices_ = mesh->indices;
        }
    } else {
        problem = problemWith(vertices.size(), triangles);
        if (problem.empty()) {
            positions_ = vertices;
            // Negative indices were rejected above, so none can wrap when converted to unsigned.
            indices_.assign(triangles.begin(), triangles.end());
        }
    }
    if (!problem.empty()) runtime().log().error("MeshCollider on \"" + entity().name() + "\": " + problem);
    // Joining comes last and also happens after a problem, when nothing has been copied from the
    // broken source.
    Collider::onCreate();
}

ColliderShape MeshCollider::shape() const {
    const glm::vec3 scale = transform().lossyScale();
    ColliderShape s;
    s.kind = ColliderShape::Kind::Triangles;
    s.center = scaledCenter();
    s.vertices.reserve(positions_.size());
    // The signed scale is used here, unlike worldScale(), because a mesh need not be symmetric and
    // mirroring changes its points.
    for (const glm::vec3& p : positions_) s.vertices.push_back(p * scale);
    s.indices = indices_;
    return s;
}

} // namespace tf
