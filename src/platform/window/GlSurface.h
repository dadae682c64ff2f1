// Somewhere OpenGL draws: the window's context and its default framebuffer.
#pragma once

#include <glm/glm.hpp>

namespace tf {

// Somewhere OpenGL draws: the window's context and its default framebuffer. Shared by the
// window and the renderer, so the context outlives every GPU object made in it.
class GlSurface {
public:
    virtual ~GlSurface() = default;
    virtual void makeCurrent() = 0;
    virtual void swapBuffers() = 0;
    // Refreshes to wait for at each swap: 0 off, 1 every refresh, 2 every other. A driver
    // that cannot wait for more than one refresh waits for one. Returns the count in force
    // now, or -1 when the driver took none.
    virtual int setSwapInterval(int refreshes) = 0;
    // In pixels; on high-density screens larger than the window's size in points.
    virtual glm::ivec2 drawableSize() const = 0;
};

} // namespace tf
