#include "platform/render/Renderer.h"

#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/Overlay.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/ShadowCascades.h"
#include "platform/render/ShadowCasters.h"
#include "platform/render/WorldSprites.h"
#include "platform/render/gl/FrameTarget.h"
#include "platform/render/gl/GlMeshCache.h"
#include "platform/render/gl/GlTextureCache.h"
#include "platform/render/gl/InstanceBuffer.h"
#include "platform/render/gl/OverlayPass.h"
#include "platform/render/gl/ScenePass.h"
#include "platform/render/gl/ShadowPass.h"
#include "platform/render/gl/SkinningBuffer.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cstring>

namespace tf {

struct Renderer::Gpu {
    GlMeshCache meshes;
    GlTextureCache textures;
    InstanceBuffer instances;
    InstanceBuffer shadowInstances;
    SkinningBuffer joints;
    ShadowPass shadowPass;
    ScenePass scenePass;
    OverlayPass overlayPass;
    FrameTarget target;
    RenderQueueBuilder builder;
    RenderQueue queue;
    std::vector<ShadowCascade> cascades;
    std::vector<InstanceData> castersInView;
    std::vector<std::vector<Batch>> castersPerCascade;
    const std::vector<WorldBatch> noSprites;
};

namespace {

std::vector<ShadowCascade> cascadesFor(const RenderQueue& queue, const Camera& camera, const RenderSettings& settings) {
    // An empty result makes draw() skip the shadow pass.
    if (!queue.firstLightCastsShadows || queue.casters.empty() || settings.shadowDistance() <= 0.0f) return {};
    ShadowView view;
    const Transform& t = camera.transform();
    // Scale is left out, as it would stretch the view slices computed from this matrix.
    view.cameraWorld = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    view.fieldOfView = camera.verticalFieldOfView();
    view.aspect = camera.aspect();
    view.nearPlane = camera.nearClipPlane;
    // Relies on firstLightCastsShadows being set only when there is a light; front() of an empty
    // vector is undefined.
    view.lightDirection = queue.lights.front().direction;
    view.casterMin = queue.casterMin;
    view.casterMax = queue.casterMax;
    // Nothing past the far clip plane is seen: a distance of 100 with a far plane of 50 fits the
    // cascades to 50, which keeps their texels finer.
    view.shadowDistance = std::min(settings.shadowDistance(), camera.farClipPlane);
    view.cascades = settings.shadowCascades();
    view.projection = settings.shadowProjection();
    view.mapSize = ShadowPass::kMapSize;
    return fitShadowCascades(view);
}

Image readBackFrame(glm::ivec2 size) {
    Image image;
    image.width = size.x;
    image.height = size.y;
    image.rgba.resize(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4);
    // Reads the window's back buffer, whose contents are undefined after a swap, so this must run
    // before swapBuffers().
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    // The buffer has no padding between rows. An alignment of 8 would pad a row 3 pixels wide from
    // 12 to 16 bytes and run past the end.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // GL reads bottom row first; images keep the top row first. The window has no alpha to show.
    const std::size_t row = static_cast<std::size_t>(size.x) * 4;
    std::vector<std::uint8_t> swap(row);
    // Swaps rows from the outside in: with a height of 5, row 0 trades with 4 and 1 with 3, while
    // row 2 stays put.
    for (int y = 0; y < size.y / 2; ++y) {
        std::uint8_t* top = image.rgba.data() + static_cast<std::size_t>(y) * row;
        std::uint8_t* bottom = image.rgba.data() + static_cast<std::size_t>(size.y - 1 - y) * row;
        std::memcpy(swap.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, swap.data(), row);
    }
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

} // namespace

Renderer::Renderer(Runtime& runtime, std::shared_ptr<GlSurface> surface) : runtime_(runtime), surface_(std::move(surface)) {
    surface_->makeCurrent();
    // Built here and not in the initialiser list, because GL objects need a current context.
    gpu_ = std::make_unique<Gpu>();
}

Renderer::~Renderer() {
    surface_->makeCurrent();
    gpu_.reset();
}

void Renderer::draw() {
    surface_->makeCurrent();
    stats_ = {};
    const glm::ivec2 size = runtime_.screenSize();
    if (size.x <= 0 || size.y <= 0) return; // minimised
    const RenderSettings fallback;
    const RenderSettings* found = runtime_.findService<RenderSettings>();
    const RenderSettings& settings = found ? *found : fallback;
    gpu_->textures.applySettings(settings);
    if (settings.vSyncCount() != appliedVSync_) {
        appliedVSync_ = settings.vSyncCount();
        surface_->setSwapInterval(appliedVSync_);
    }

    const Camera* camera = Camera::main(runtime_);
    if (!camera) {
        gpu_->target.begin(size, 0);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    RenderQueue& queue = gpu_->queue;
    gpu_->builder.build(runtime_, *camera, queue);
    gpu_->instances.upload(queue.instances);
    gpu_->joints.upload(queue.jointRows);
    const int bones = settings.bonesPerVertex() <= 1 ? 1 : settings.bonesPerVertex() < 4 ? 2 : 4;

    gpu_->cascades = cascadesFor(queue, *camera, settings);
    if (!gpu_->cascades.empty()) {
        gpu_->castersInView.clear();
        gpu_->castersPerCascade.resize(gpu_->cascades.size());
        for (std::size_t c = 0; c < gpu_->cascades.size(); ++c) {
            gpu_->castersPerCascade[c].clear();
            selectCasters(queue, gpu_->cascades[c], gpu_->castersInView, gpu_->castersPerCascade[c]);
        }
        gpu_->shadowInstances.upload(gpu_->castersInView);
        stats_.shadowDrawCalls =
            gpu_->shadowPass.render(gpu_->cascades, gpu_->castersPerCascade, gpu_->meshes, gpu_->shadowInstances,
                                    gpu_->joints, bones);
    }

    gpu_->target.begin(size, settings.antiAliasing());
    const Color& sky = camera->backgroundColor;
    glClearColor(sky.r, sky.g, sky.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ScenePass::Shadows shadows{&gpu_->cascades, gpu_->shadowPass.depthMaps(), std::min(settings.shadowDistance(), camera->farClipPlane),
                               ShadowPass::kMapSize};
    const WorldSprites* sprites = runtime_.findService<WorldSprites>();
    const int sceneDrawCalls = gpu_->scenePass.render(queue, sprites ? sprites->batches() : gpu_->noSprites, shadows,
                                                      gpu_->meshes, gpu_->textures, gpu_->instances,
                                                      {gpu_->joints, bones});
    gpu_->target.resolve();

    stats_.drawCalls = stats_.shadowDrawCalls + sceneDrawCalls;
    for (const Batch& b : queue.opaque) stats_.instances += static_cast<int>(b.instanceCount);
    for (const Batch& b : queue.transparent) stats_.instances += static_cast<int>(b.instanceCount);
}

void Renderer::present() {
    surface_->makeCurrent();
    const glm::ivec2 size = runtime_.screenSize();
    if (size.x > 0 && size.y > 0) {
        if (const Overlay* overlay = runtime_.findService<Overlay>())
            stats_.drawCalls += gpu_->overlayPass.render(overlay->commands(), size, gpu_->textures);
        // Comes after the overlay and before the swap, so the picture holds the finished frame.
        if (captureWanted_) capture_ = readBackFrame(size);
    }
    // A request lasts for one present: if the window has no size then, it lapses without a
    // picture.
    captureWanted_ = false;
    surface_->swapBuffers();
    gpu_->meshes.sweep();
    gpu_->textures.sweep();
}

std::optional<Image> Renderer::takeCapture() {
    std::optional<Image> taken = std::move(capture_);
    // A moved-from optional still counts as holding a value, so this reset is what makes a second
    // call return nothing.
    capture_.reset();
    return taken;
}

} // namespace tf
