// Uploads a frame's batches of textured triangles to the GPU.
#include "platform/render/gl/TriangleStream.h"

#include "platform/render/gl/GlTextureCache.h"

#include <epoxy/gl.h>

namespace tf {

TriangleStream::TriangleStream(const Layout& layout) {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    const auto stride = static_cast<GLsizei>(layout.stride);
    const auto at = [](std::size_t offset) { return reinterpret_cast<void*>(offset); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, layout.positionSize, GL_FLOAT, GL_FALSE, stride, at(layout.positionOffset));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(layout.uvOffset));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, at(layout.colorOffset));
    glBindVertexArray(0);
}

TriangleStream::~TriangleStream() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

// Runs point at the images inside the caller's batches, so this may only run while draw() still
// has them.
int TriangleStream::flush(GlTextureCache& textures) {
    if (runs_.empty()) return 0;
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes_.size()), bytes_.data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, textures.overlaySampler());
    // Runs lie end to end in the buffer: after a first one of 6 vertices, the next starts at 6.
    GLint first = 0;
    for (const Run& run : runs_) {
        glBindTexture(GL_TEXTURE_2D, textures.get(*run.image));
        glDrawArrays(GL_TRIANGLES, first, run.vertexCount);
        first += run.vertexCount;
    }
    glBindSampler(0, 0);
    glBindVertexArray(0);
    return static_cast<int>(runs_.size());
}

} // namespace tf
