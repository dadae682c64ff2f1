// A triangle mesh for static ground and walls.
#pragma once

#include "platform/physics/Collider.h"
#include "platform/core/MeshData.h"
#include "platform/scene/AssetCodec.h"

#include <cstdint>
#include <vector>

namespace tf {

// A triangle mesh for static ground and walls. The geometry comes from one place: the `mesh`
// asset when it names one, otherwise the inline `vertices` and `triangles` (three vertex
// indices per triangle), which suit small authored shapes. It is read once, when the collider is
// created; a broken list is reported in the log and the collider then stays out of the world.
// On an entity with a rigid body the mesh collides as its convex hull.
class MeshCollider : public Collider {
public:
    AssetRef<MeshData> mesh;
    std::vector<glm::vec3> vertices;
    std::vector<int> triangles;

    static void reflect(Reflector<MeshCollider>& r);
    void onCreate() override;

protected:
    ColliderShape shape() const override;

private:
    std::vector<glm::vec3> positions_;
    std::vector<std::uint32_t> indices_;
};

} // namespace tf
