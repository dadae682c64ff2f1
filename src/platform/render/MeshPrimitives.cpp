// The built-in shapes, centred on the origin, with normals and uvs.
#include "platform/render/MeshPrimitives.h"

#include <glm/gtc/constants.hpp>

#include <array>
#include <cmath>
#include <functional>

namespace tf {

namespace {

constexpr int kRoundSegments = 32;

struct MeshBuilder {
    MeshData mesh;

    std::uint32_t vertex(glm::vec3 position, glm::vec3 normal, glm::vec2 uv) {
        mesh.positions.push_back(position);
        mesh.normals.push_back(normal);
        mesh.uvs.push_back(uv);
        return static_cast<std::uint32_t>(mesh.positions.size() - 1);
    }
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { mesh.indices.insert(mesh.indices.end(), {a, b, c}); }
    // Corners in order around the quad so that the turn from a to b to c is outward.
    void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        triangle(a, b, c);
        triangle(a, c, d);
    }
};

// The angle of step i of n around a circle; step n lands exactly on step 0 so seams meet.
glm::vec2 onCircle(int i, int n) {
    const float angle = glm::two_pi<float>() * static_cast<float>(i % n) / static_cast<float>(n);
    return {std::cos(angle), std::sin(angle)};
}

// A grid over a rectangle from a corner: u runs along uEdge and v along vEdge (a viewer
// outside sees u to the right and v up), and the face looks along normal.
void addGrid(MeshBuilder& b, glm::vec3 corner, glm::vec3 uEdge, glm::vec3 vEdge, glm::vec3 normal, int cells) {
    const auto first = static_cast<std::uint32_t>(b.mesh.positions.size());
    for (int j = 0; j <= cells; ++j)
        for (int i = 0; i <= cells; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(cells);
            const float v = static_cast<float>(j) / static_cast<float>(cells);
            b.vertex(corner + uEdge * u + vEdge * v, normal, {u, v});
        }
    const bool alongUThenV = glm::dot(glm::cross(uEdge, vEdge), normal) > 0.0f;
    const auto row = static_cast<std::uint32_t>(cells + 1);
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(cells); ++j)
        for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(cells); ++i) {
            const std::uint32_t a = first + j * row + i;
            if (alongUThenV)
                b.quad(a, a + 1, a + row + 1, a + row);
            else
                b.quad(a, a + row, a + row + 1, a + 1);
        }
}

MeshData cube() {
    MeshBuilder b;
    struct Face {
        glm::vec3 corner, uEdge, vEdge, normal;
    };
    const std::array<Face, 6> faces{{
        {{0.5f, -0.5f, -0.5f}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}},
        {{-0.5f, -0.5f, 0.5f}, {0, 0, -1}, {0, 1, 0}, {-1, 0, 0}},
        {{-0.5f, 0.5f, -0.5f}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0.5f, -0.5f, -0.5f}, {-1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
        {{0.5f, -0.5f, 0.5f}, {-1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{-0.5f, -0.5f, -0.5f}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}},
    }};
    for (const Face& f : faces) addGrid(b, f.corner, f.uEdge, f.vEdge, f.normal, 1);
    return std::move(b.mesh);
}

MeshData plane() {
    MeshBuilder b;
    addGrid(b, {-5.0f, 0.0f, -5.0f}, {10, 0, 0}, {0, 0, 10}, {0, 1, 0}, 10);
    return std::move(b.mesh);
}

MeshData quad() {
    MeshBuilder b;
    addGrid(b, {-0.5f, -0.5f, 0.0f}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}, 1);
    return std::move(b.mesh);
}

// A flat round cap at height y facing up (+1) or down (-1).
void addCap(MeshBuilder& b, float y, float radius, float facing) {
    const glm::vec3 normal{0.0f, facing, 0.0f};
    const std::uint32_t centre = b.vertex({0.0f, y, 0.0f}, normal, {0.5f, 0.5f});
    const auto first = static_cast<std::uint32_t>(b.mesh.positions.size());
    for (int i = 0; i < kRoundSegments; ++i) {
        const glm::vec2 c = onCircle(i, kRoundSegments);
        b.vertex({c.x * radius, y, c.y * radius}, normal, {0.5f + 0.5f * c.x, 0.5f + 0.5f * c.y});
    }
    for (int i = 0; i < kRoundSegments; ++i) {
        const std::uint32_t here = first + static_cast<std::uint32_t>(i);
        const std::uint32_t next = first + static_cast<std::uint32_t>((i + 1) % kRoundSegments);
        // Angles grow from +x towards +z; seen from above that turn is outward-down.
        if (facing > 0.0f)
            b.triangle(centre, next, here);
        else
            b.triangle(centre, here, next);
    }
}

MeshData disc() {
    MeshBuilder b;
    addCap(b, 0.0f, 0.5f, 1.0f);
    return std::move(b.mesh);
}

// A surface of revolution around y: the profile gives (radius, y) and the outward (radial, y)
// normal for t from 0 (bottom) to 1 (top). Rows that share a position and normal meet exactly.
void addRevolution(MeshBuilder& b, int rows, const std::function<std::pair<glm::vec2, glm::vec2>(int)>& profile) {
    const auto first = static_cast<std::uint32_t>(b.mesh.positions.size());
    const auto ring = static_cast<std::uint32_t>(kRoundSegments + 1);
    for (int j = 0; j <= rows; ++j) {
        const auto [shape, normal] = profile(j);
        for (int i = 0; i <= kRoundSegments; ++i) {
            const glm::vec2 c = onCircle(i, kRoundSegments);
            b.vertex({c.x * shape.x, shape.y, c.y * shape.x}, glm::normalize(glm::vec3(c.x * normal.x, normal.y, c.y * normal.x)),
                     {static_cast<float>(i) / kRoundSegments, static_cast<float>(j) / static_cast<float>(rows)});
        }
    }
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(rows); ++j)
        for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(kRoundSegments); ++i) {
            const std::uint32_t a = first + j * ring + i;
            const std::uint32_t c = a + ring + 1;
            // A row that shrinks to a point leaves one triangle of its quad, not a sliver.
            const bool bottomIsPoint = b.mesh.positions[a] == b.mesh.positions[a + 1];
            const bool topIsPoint = b.mesh.positions[a + ring] == b.mesh.positions[c];
            if (!bottomIsPoint) b.triangle(a, a + ring, a + 1);
            if (!topIsPoint) b.triangle(a + 1, a + ring, c);
        }
}

MeshData cylinder() {
    MeshBuilder b;
    addRevolution(b, 1, [](int j) {
        return std::pair{glm::vec2(0.5f, j == 0 ? -1.0f : 1.0f), glm::vec2(1.0f, 0.0f)};
    });
    addCap(b, -1.0f, 0.5f, -1.0f);
    addCap(b, 1.0f, 0.5f, 1.0f);
    return std::move(b.mesh);
}

MeshData cone() {
    MeshBuilder b;
    // The side leans in by half a unit over one of height: its normal leans up by the same.
    const glm::vec2 slope = glm::normalize(glm::vec2(1.0f, 0.5f));
    addRevolution(b, 1, [slope](int j) {
        return std::pair{j == 0 ? glm::vec2(0.5f, -0.5f) : glm::vec2(0.0f, 0.5f), slope};
    });
    addCap(b, -0.5f, 0.5f, -1.0f);
    return std::move(b.mesh);
}

// Rows of latitude from the south pole to the north pole. A capsule repeats the equator and
// pushes the two halves apart by stretch, which gives its straight part a band of its own.
MeshData roundBody(int rows, float stretch) {
    MeshBuilder b;
    const int half = rows / 2;
    const bool capsule = stretch > 0.0f;
    addRevolution(b, capsule ? rows + 1 : rows, [=](int j) {
        const bool upperHalf = j > half;
        const int latitude = capsule && upperHalf ? j - 1 : j;
        const float angle = glm::pi<float>() * (static_cast<float>(latitude) / static_cast<float>(rows) - 0.5f);
        // Exactly zero at the poles, so the pole rows close into single triangles.
        const float radius = latitude == 0 || latitude == rows ? 0.0f : 0.5f * std::cos(angle);
        const float y = 0.5f * std::sin(angle) + (upperHalf ? stretch : -stretch);
        return std::pair{glm::vec2(radius, y), glm::vec2(std::cos(angle), std::sin(angle))};
    });
    return std::move(b.mesh);
}

} // namespace

std::optional<MeshData> builtInMesh(std::string_view name) {
    if (name == "cube") return cube();
    if (name == "plane") return plane();
    if (name == "quad") return quad();
    if (name == "disc") return disc();
    if (name == "cylinder") return cylinder();
    if (name == "cone") return cone();
    if (name == "sphere") return roundBody(16, 0.0f);
    if (name == "capsule") return roundBody(16, 0.5f);
    return std::nullopt;
}

} // namespace tf
