// Where the 3D scene is drawn.
#include "platform/render/gl/FrameTarget.h"

#include <epoxy/gl.h>

#include <initializer_list>

namespace tf {

namespace {

// The nearest supported count at or below the wish: 8, 4, 2 or none.
int supportedSamples(int wanted) {
    // A wish for 6 where the driver allows 8 gives 4, and a wish for 1 gives 0.
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    for (int n : {8, 4, 2})
        if (wanted >= n && most >= n) return n;
    return 0;
}

} // namespace

FrameTarget::~FrameTarget() { release(); }

void FrameTarget::release() {
    // The three names are made and deleted together, so this one speaks for all.
    if (framebuffer_ == 0) return;
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &colour_);
    glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = colour_ = depth_ = 0;
}

void FrameTarget::begin(glm::ivec2 size, int samples) {
    // Compares the wish, not the granted count: a wish for 6 granted as 4 would otherwise rebuild
    // the buffers every frame.
    if (samples != requested_ || size != size_) {
        release();
        requested_ = samples;
        samples_ = supportedSamples(samples);
        size_ = size;
        if (samples_ > 0) {
            glGenRenderbuffers(1, &colour_);
            glBindRenderbuffer(GL_RENDERBUFFER, colour_);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, size.x, size.y);
            glGenRenderbuffers(1, &depth_);
            glBindRenderbuffer(GL_RENDERBUFFER, depth_);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH_COMPONENT24, size.x, size.y);
            glGenFramebuffers(1, &framebuffer_);
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
            // A buffer the driver refuses leaves plain drawing into the window.
            if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
                release();
                samples_ = 0;
            }
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size.x, size.y);
}

void FrameTarget::resolve() {
    if (framebuffer_ == 0) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Resolving samples needs source and destination of equal size. Only colour is copied, so the
    // window's depth buffer receives no scene depth.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace tf
