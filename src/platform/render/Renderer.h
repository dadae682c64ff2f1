#pragma once

#include "platform/core/Service.h"
#include "platform/window/GlSurface.h"
#include "platform/render/Image.h"

#include <memory>
#include <optional>
#include <vector>

namespace tf {

class Camera;
class RenderSettings;
class Runtime;
struct WorldBatch;

// What the last frame cost the GPU side.
struct RenderStats {
    int drawCalls = 0;       // every draw of the frame: shadows, scene, lines, overlay
    int shadowDrawCalls = 0; // of those, the shadow maps'
    int instances = 0;       // meshes drawn, over every camera's view
};

// Draws the 3D scene through every active camera in the draw step, then the overlay, and shows
// the frame in the present step. Only runs with a window have one.
class Renderer : public Service {
public:
    // Throws GraphicsError when the shaders do not build on this GPU.
    Renderer(Runtime& runtime, std::shared_ptr<GlSurface> surface);
    ~Renderer() override;

    void draw() override;
    void present() override;

    const RenderStats& lastFrame() const { return stats_; }

    // The next present reads its finished frame back before showing it; take it after.
    void requestCapture() { captureWanted_ = true; }
    std::optional<Image> takeCapture();

private:
    struct Gpu;
    void drawView(const Camera& camera, const RenderSettings& settings, const std::vector<WorldBatch>& sprites);

    Runtime& runtime_;
    std::shared_ptr<GlSurface> surface_; // first in, last out: the context outlives gpu_
    std::unique_ptr<Gpu> gpu_;
    RenderStats stats_;
    int appliedVSync_ = -1;
    bool captureWanted_ = false;
    std::optional<Image> capture_;
};

} // namespace tf
