// The GL renderer: draws the 3D scene, the overlay and the world sprites each frame.
#pragma once

#include "platform/core/Service.h"
#include "platform/window/GlSurface.h"
#include "platform/render/Image.h"
#include "platform/render/SettingNotes.h"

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
    // Samples per pixel of the frame's buffer: what multisampling got on this GPU.
    int frameSamples() const;

    // The next present reads its finished frame back before showing it; take it after.
    void requestCapture() { captureWanted_ = true; }
    std::optional<Image> takeCapture();

private:
    struct Gpu;
    // What the settings asked and what this GPU gave, as of the last look.
    struct SettingsSeen {
        int quality = 0, samples = 0, samplesUsed = 0, vSync = 0, vSyncUsed = 0, textureLimit = 0, cascades = 0;
        int anisotropic = 0, projection = 0, bones = 0;
        bool operator==(const SettingsSeen&) const = default;
    };
    void applySettings(const RenderSettings& settings);
    // Tells the log about each setting that is kept but cannot be applied as given.
    void noteSettings(const RenderSettings& settings);
    void drawView(const Camera& camera, const RenderSettings& settings, const std::vector<WorldBatch>& sprites);
    void noteGlErrors();

    Runtime& runtime_;
    std::shared_ptr<GlSurface> surface_; // first in, last out: the context outlives gpu_
    std::unique_ptr<Gpu> gpu_;
    RenderStats stats_;
    int askedVSync_ = -1;
    int vSyncInForce_ = -1;
    std::optional<SettingsSeen> settingsSeen_;
    SettingNotes notes_;
    unsigned lastGlError_ = 0;
    bool captureWanted_ = false;
    std::optional<Image> capture_;
};

} // namespace tf
