#include "platform/render/gl/InstanceBuffer.h"

#include "platform/render/gl/GlMeshCache.h"

#include <epoxy/gl.h>

namespace tf {

InstanceBuffer::InstanceBuffer() { glGenBuffers(1, &buffer_); }

InstanceBuffer::~InstanceBuffer() { glDeleteBuffers(1, &buffer_); }

void InstanceBuffer::upload(const std::vector<InstanceData>& instances) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const std::size_t bytes = instances.size() * sizeof(InstanceData);
    // A fresh store each frame, so the driver need not wait for last frame's draws.
    if (bytes > capacity_) capacity_ = bytes * 3 / 2;
    // Capacity only grows, by half as much again: 1000 bytes reserve 1500, which a later 1400
    // still fits.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());
}

void InstanceBuffer::attach(std::size_t firstInstance) const {
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const auto stride = static_cast<GLsizei>(sizeof(InstanceData));
    const std::size_t base = firstInstance * sizeof(InstanceData);
    const auto slot = [&](unsigned location, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offset));
        glVertexAttribDivisor(location, 1);
    };
    for (unsigned column = 0; column < 4; ++column)
        slot(attribute::kModel + column, offsetof(InstanceData, model) + column * sizeof(glm::vec4));
    slot(attribute::kColor, offsetof(InstanceData, color));
    slot(attribute::kEmission, offsetof(InstanceData, emission));
    slot(attribute::kMainUv, offsetof(InstanceData, mainUv));
    slot(attribute::kBumpUv, offsetof(InstanceData, bumpUv));
    slot(attribute::kSkin, offsetof(InstanceData, skin));
}

} // namespace tf
