// Checks of a mesh's geometry for the mesh tests.
#pragma once

#include "platform/core/MeshData.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

namespace tf::test {

inline glm::vec3 faceNormal(const MeshData& mesh, std::size_t firstIndex) {
    const glm::vec3 a = mesh.positions[mesh.indices[firstIndex]];
    const glm::vec3 b = mesh.positions[mesh.indices[firstIndex + 1]];
    const glm::vec3 c = mesh.positions[mesh.indices[firstIndex + 2]];
    return glm::cross(b - a, c - a);
}

// Unit normals and uvs for every vertex, indices in range, no degenerate triangles, and
// triangles that wind the way their vertex normals point.
inline void expectWellFormed(const MeshData& mesh) {
    ASSERT_EQ(mesh.normals.size(), mesh.positions.size());
    ASSERT_EQ(mesh.uvs.size(), mesh.positions.size());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    for (const glm::vec3& n : mesh.normals) EXPECT_NEAR(glm::length(n), 1.0f, 1e-5f);
    for (std::uint32_t i : mesh.indices) ASSERT_LT(i, mesh.positions.size());
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        const glm::vec3 face = faceNormal(mesh, t);
        EXPECT_GT(glm::length(face), 1e-7f) << "degenerate triangle " << t / 3;
        const glm::vec3 smooth =
            mesh.normals[mesh.indices[t]] + mesh.normals[mesh.indices[t + 1]] + mesh.normals[mesh.indices[t + 2]];
        EXPECT_GT(glm::dot(face, smooth), 0.0f) << "triangle " << t / 3 << " winds against its normals";
    }
}

// Edges (between welded positions) that lack exactly one partner running the other way.
inline int openEdges(const MeshData& mesh) {
    using Key = std::tuple<float, float, float>;
    const auto key = [&](std::uint32_t i) { return Key{mesh.positions[i].x, mesh.positions[i].y, mesh.positions[i].z}; };
    std::map<std::pair<Key, Key>, int> directed;
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3)
        for (int e = 0; e < 3; ++e)
            ++directed[{key(mesh.indices[t + e]), key(mesh.indices[t + (e + 1) % 3])}];
    int open = 0;
    for (const auto& [edge, count] : directed) {
        const auto back = directed.find({edge.second, edge.first});
        if (count != 1 || back == directed.end() || back->second != 1) ++open;
    }
    return open;
}

// Positive for a closed mesh whose triangles wind outward.
inline float enclosedVolume(const MeshData& mesh) {
    float volume = 0.0f;
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3)
        volume += glm::dot(mesh.positions[mesh.indices[t]],
                           glm::cross(mesh.positions[mesh.indices[t + 1]], mesh.positions[mesh.indices[t + 2]])) / 6.0f;
    return volume;
}

} // namespace tf::test
