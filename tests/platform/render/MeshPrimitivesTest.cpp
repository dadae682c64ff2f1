// Tests of the built-in meshes.
#include "platform/render/MeshPrimitives.h"
#include "MeshChecks.h"

#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

namespace tf::test {
namespace {

TEST(MeshPrimitives, ShapesAreWellFormedAndClosedWhereSolid) {
    struct Case {
        const char* name;
        std::size_t triangles;
        bool closed;
        float volume; // of the solid ones
    };
    const float pi = glm::pi<float>();
    // Round shapes have 32 slices. The sphere's 16 bands of two triangles per slice lose one per
    // slice at each pole, so 1024 - 64 = 960. The capsule has one band more, and its volume is a
    // sphere of radius 0.5 plus a cylinder of height 1.
    const Case cases[] = {
        {"cube", 12, true, 1.0f},
        {"sphere", 32 * 16 * 2 - 2 * 32, true, pi / 6.0f},
        {"capsule", 32 * 17 * 2 - 2 * 32, true, pi / 6.0f + pi * 0.25f},
        {"cylinder", 32 * 2 + 2 * 32, true, pi * 0.25f * 2.0f},
        {"cone", 32 + 32, true, pi * 0.25f / 3.0f},
        {"plane", 200, false, 0.0f},
        {"quad", 2, false, 0.0f},
        {"disc", 32, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<MeshData> mesh = builtInMesh(c.name);
        ASSERT_TRUE(mesh);
        EXPECT_EQ(mesh->indices.size(), c.triangles * 3);
        expectWellFormed(*mesh);
        // Flat shapes have a rim whose edges have no partner, so they must report open edges.
        EXPECT_EQ(openEdges(*mesh) == 0, c.closed);
        // Round shapes lose a little volume to their flat facets.
        if (c.closed) {
            // A 32-sided circle has about 0.6 percent less area than a true one. The signed volume
            // also catches a solid wound inside out, which would come out negative.
            EXPECT_NEAR(enclosedVolume(*mesh), c.volume, c.volume * 0.03f);
        }
    }
    EXPECT_FALSE(builtInMesh("teapot"));
}

TEST(MeshPrimitives, FlatShapesFaceTheWayTheirNamesPromise) {
    const std::pair<const char*, glm::vec3> facing[] = {
        {"plane", {0, 1, 0}}, {"disc", {0, 1, 0}}, {"quad", {0, 0, -1}}};
    for (const auto& [name, normal] : facing) {
        SCOPED_TRACE(name);
        const MeshData mesh = *builtInMesh(name);
        for (const glm::vec3& n : mesh.normals) EXPECT_EQ(n, normal);
        // The stored normals and the winding are separate data, so both are checked.
        for (std::size_t t = 0; t < mesh.indices.size(); t += 3) EXPECT_GT(glm::dot(faceNormal(mesh, t), normal), 0.0f);
    }
    // The plane spans 10 units, with uv running along x and z.
    const MeshData plane = *builtInMesh("plane");
    const auto corner = std::find(plane.positions.begin(), plane.positions.end(), glm::vec3(5.0f, 0.0f, 5.0f));
    ASSERT_NE(corner, plane.positions.end());
    // Positions and uvs run in parallel, so the index found in one serves for the other.
    EXPECT_EQ(plane.uvs[static_cast<std::size_t>(corner - plane.positions.begin())], glm::vec2(1.0f));
}

} // namespace
} // namespace tf::test
