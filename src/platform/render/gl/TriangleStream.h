// Uploads a frame's batches of textured triangles to the GPU.
#pragma once

#include "platform/render/Image.h"

#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

namespace tf {

class GlTextureCache;

// Uploads a frame's batches of textured triangles (vertices with a position, a uv and a colour)
// in one buffer and draws them in order, one draw call per batch with its image. The 2D overlay
// and the world sprites both stream this way; the caller sets program and blend state.
class TriangleStream {
public:
    // Image times vertex colour; stream uvs count v down from the image's top row, as textures
    // are stored. The vertex stage feeds it vUv and vColor.
    static constexpr const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uImage;
out vec4 fragColor;
void main() { fragColor = texture(uImage, vUv) * vColor; }
)";

    struct Layout {
        int positionSize; // 2 or 3 floats
        std::size_t stride;
        std::size_t positionOffset;
        std::size_t uvOffset;
        std::size_t colorOffset;
    };
    template <class Vertex>
    static Layout layoutOf() {
        return {static_cast<int>(sizeof(Vertex::position) / sizeof(float)), sizeof(Vertex), offsetof(Vertex, position),
                offsetof(Vertex, uv), offsetof(Vertex, color)};
    }

    explicit TriangleStream(const Layout& layout);
    ~TriangleStream();
    TriangleStream(const TriangleStream&) = delete;
    TriangleStream& operator=(const TriangleStream&) = delete;

    // Batches carry `image` and `triangles`; those `keep` turns down are passed over. Returns
    // the number of draw calls made.
    template <class Batch, class Keep>
    int draw(const std::vector<Batch>& batches, GlTextureCache& textures, Keep keep) {
        bytes_.clear();
        runs_.clear();
        for (const Batch& b : batches) {
            if (b.triangles.empty() || !keep(b)) continue;
            const std::size_t size = b.triangles.size() * sizeof(b.triangles[0]);
            const std::size_t at = bytes_.size();
            bytes_.resize(at + size);
            std::memcpy(bytes_.data() + at, b.triangles.data(), size);
            runs_.push_back({&b.image, static_cast<int>(b.triangles.size())});
        }
        return flush(textures);
    }
    template <class Batch>
    int draw(const std::vector<Batch>& batches, GlTextureCache& textures) {
        return draw(batches, textures, [](const Batch&) { return true; });
    }

private:
    struct Run {
        const std::shared_ptr<const Image>* image;
        int vertexCount;
    };
    int flush(GlTextureCache& textures);

    unsigned vertexArray_ = 0;
    unsigned vertexBuffer_ = 0;
    std::vector<unsigned char> bytes_;
    std::vector<Run> runs_;
};

} // namespace tf
