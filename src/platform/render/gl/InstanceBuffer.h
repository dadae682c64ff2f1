// One GPU buffer holding every instance of a frame.
#pragma once

#include "platform/render/RenderQueue.h"

#include <cstddef>
#include <vector>

namespace tf {

// One GPU buffer holding every instance of a frame; each batch points the bound mesh's
// per-instance attributes at its own stretch of it.
class InstanceBuffer {
public:
    InstanceBuffer();
    ~InstanceBuffer();
    InstanceBuffer(const InstanceBuffer&) = delete;
    InstanceBuffer& operator=(const InstanceBuffer&) = delete;

    void upload(const std::vector<InstanceData>& instances);
    // For the vertex array bound now.
    void attach(std::size_t firstInstance) const;

private:
    unsigned buffer_ = 0;
    std::size_t capacity_ = 0;
};

} // namespace tf
