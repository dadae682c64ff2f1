// Where the 3D scene is drawn.
#pragma once

#include <glm/glm.hpp>

namespace tf {

// Where the 3D scene is drawn: straight into the window, or with multisampling into an
// offscreen buffer that is resolved into the window afterwards. Changing the sample count
// needs no new window this way.
class FrameTarget {
public:
    FrameTarget() = default;
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // Binds the target for a frame of this size; samples 0 or 1 mean none.
    void begin(glm::ivec2 size, int samples);
    // Copies the scene into the window's buffer, which stays bound.
    void resolve();
    int samples() const { return samples_; }

private:
    void release();

    unsigned framebuffer_ = 0;
    unsigned colour_ = 0;
    unsigned depth_ = 0;
    glm::ivec2 size_{0};
    int requested_ = 0;
    int samples_ = 0;
};

} // namespace tf
