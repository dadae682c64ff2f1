// The joint rows' texture buffer.
#include "platform/render/gl/SkinningBuffer.h"

#include <epoxy/gl.h>

namespace tf {

SkinningBuffer::SkinningBuffer() {
    glGenBuffers(1, &buffer_);
    glGenTextures(1, &texture_);
    // Never empty, so a texture buffer is always there to bind.
    upload({glm::vec4(0.0f)});
}

SkinningBuffer::~SkinningBuffer() {
    glDeleteTextures(1, &texture_);
    glDeleteBuffers(1, &buffer_);
}

void SkinningBuffer::upload(const std::vector<glm::vec4>& rows) {
    if (rows.empty()) return;
    glBindBuffer(GL_TEXTURE_BUFFER, buffer_);
    const std::size_t bytes = rows.size() * sizeof(glm::vec4);
    // A fresh store each frame, so the driver need not wait for last frame's draws.
    if (bytes > capacity_) capacity_ = bytes * 3 / 2;
    glBufferData(GL_TEXTURE_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_TEXTURE_BUFFER, 0, static_cast<GLsizeiptr>(bytes), rows.data());
    glBindTexture(GL_TEXTURE_BUFFER, texture_);
    glTexBuffer(GL_TEXTURE_BUFFER, GL_RGBA32F, buffer_);
    glBindTexture(GL_TEXTURE_BUFFER, 0);
    glBindBuffer(GL_TEXTURE_BUFFER, 0);
}

void SkinningBuffer::bind() const {
    glActiveTexture(GL_TEXTURE0 + kTextureUnit);
    glBindTexture(GL_TEXTURE_BUFFER, texture_);
}

} // namespace tf
