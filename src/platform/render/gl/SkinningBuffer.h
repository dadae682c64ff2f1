// The frame's joint matrices of every skinned instance, in one texture buffer the shaders read.
#pragma once

#include <glm/glm.hpp>

#include <cstddef>
#include <vector>

namespace tf {

// Uploaded once a frame; scene and shadow passes bind it where skinned batches read it.
class SkinningBuffer {
public:
    static constexpr int kTextureUnit = 3;

    SkinningBuffer();
    ~SkinningBuffer();
    SkinningBuffer(const SkinningBuffer&) = delete;
    SkinningBuffer& operator=(const SkinningBuffer&) = delete;

    void upload(const std::vector<glm::vec4>& rows);
    void bind() const;

private:
    unsigned buffer_ = 0;
    unsigned texture_ = 0;
    std::size_t capacity_ = 0;
};

} // namespace tf
