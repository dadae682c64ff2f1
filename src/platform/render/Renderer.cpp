// The GL renderer: draws the 3D scene, the overlay and the world sprites each frame.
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
    if (!queue.firstLightCastsShadows || queue.casters.empty() || settings.shadowDistance() <= 0.0f) return {};
    ShadowView view;
    const Transform& t = camera.transform();
    view.cameraWorld = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    view.fieldOfView = camera.verticalFieldOfView();
    if (camera.orthographic) view.orthographicSize = camera.orthographicSize;
    view.aspect = camera.aspect();
    view.nearPlane = camera.nearClipPlane;
    view.lightDirection = queue.lights.front().direction;
    view.casterMin = queue.casterMin;
    view.casterMax = queue.casterMax;
    view.shadowDistance = std::min(settings.shadowDistance(), camera.farClipPlane);
    view.cascades = settings.shadowCascades();
    view.projection = settings.shadowProjection();
    view.mapSize = ShadowPass::kMapSize;
    return fitShadowCascades(view);
}

// The bones per skinned vertex the shaders have: 1, 2 or 4.
int skinnedBones(int asked) { return asked <= 1 ? 1 : asked < 4 ? 2 : 4; }

// Whether the first camera to draw paints every pixel of the window, so nothing is left over
// from the last frame.
bool firstViewFillsWindow(const std::vector<Camera*>& cameras, glm::ivec2 size) {
    return !cameras.empty() && cameras.front()->clearFlags == CameraClear::solidColor &&
           cameras.front()->pixelRect() == glm::vec4(0.0f, 0.0f, glm::vec2(size));
}

Image readBackFrame(glm::ivec2 size) {
    Image image;
    image.width = size.x;
    image.height = size.y;
    image.rgba.resize(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // GL reads bottom row first; images keep the top row first. The window has no alpha to show.
    const std::size_t row = static_cast<std::size_t>(size.x) * 4;
    std::vector<std::uint8_t> swap(row);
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

Renderer::Renderer(Runtime& runtime, std::shared_ptr<GlSurface> surface)
    : runtime_(runtime), surface_(std::move(surface)), notes_(runtime.log()) {
    surface_->makeCurrent();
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
    applySettings(settings);

    const std::vector<Camera*> cameras = Camera::drawOrder(runtime_);
    gpu_->target.begin(size, settings.antiAliasing());
    noteSettings(settings);
    if (!firstViewFillsWindow(cameras, size)) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    const WorldSprites* sprites = runtime_.findService<WorldSprites>();
    const std::vector<WorldBatch>& worldBatches = sprites ? sprites->batches() : gpu_->noSprites;
    for (const Camera* camera : cameras) drawView(*camera, settings, worldBatches);
    gpu_->target.resolve();
}

void Renderer::applySettings(const RenderSettings& settings) {
    gpu_->textures.applySettings(settings);
    if (settings.vSyncCount() != askedVSync_) {
        askedVSync_ = settings.vSyncCount();
        vSyncInForce_ = surface_->setSwapInterval(askedVSync_);
    }
}

void Renderer::noteSettings(const RenderSettings& settings) {
    const SettingsSeen seen{settings.qualityLevel(),
                            settings.antiAliasing(),
                            gpu_->target.samples(),
                            settings.vSyncCount(),
                            vSyncInForce_,
                            settings.textureLimit(),
                            settings.shadowCascades(),
                            static_cast<int>(settings.anisotropicFiltering()),
                            static_cast<int>(settings.shadowProjection()),
                            settings.bonesPerVertex()};
    if (settingsSeen_ == seen) return;
    settingsSeen_ = seen;
    // Each setting's line, or "" while it is honoured.
    const auto unless = [](bool honoured, const char* setting, int value, const std::string& instead) {
        return honoured ? std::string() : std::string(setting) + ": " + std::to_string(value) + " asked, " + instead;
    };
    notes_.note("quality", unless(seen.quality >= 0 && seen.quality < RenderSettings::kQualityPresets, "quality level",
                                  seen.quality, "no such preset; the other settings stay as they are"));
    notes_.note("multisampling", unless(seen.samplesUsed == (seen.samples <= 1 ? 0 : seen.samples), "multisampling",
                                        seen.samples, std::to_string(seen.samplesUsed) + " samples used"));
    notes_.note("vertical sync", unless(seen.vSyncUsed == seen.vSync, "vertical sync", seen.vSync,
                                        seen.vSyncUsed < 0 ? "the display takes none" : std::to_string(seen.vSyncUsed) + " used"));
    notes_.note("texture limit", unless(seen.textureLimit >= 0, "texture limit", seen.textureLimit, "full size used"));
    const int maps = cascadeCount(seen.cascades);
    notes_.note("shadow cascades", unless(seen.cascades == maps || seen.cascades == 0, "shadow cascades", seen.cascades,
                                          std::to_string(maps) + " used"));
    const bool knownFiltering = seen.anisotropic >= 0 && seen.anisotropic <= 2;
    notes_.note("anisotropic filtering",
                unless(knownFiltering && (seen.anisotropic == 0 || gpu_->textures.anisotropicOffered()), "anisotropic filtering",
                       seen.anisotropic, knownFiltering ? "this GPU filters without it" : "neither off, on nor forced on; off used"));
    notes_.note("shadow projection", unless(seen.projection == 0 || seen.projection == 1, "shadow projection",
                                            seen.projection, "close fit used"));
    const int bones = skinnedBones(seen.bones);
    notes_.note("bones per vertex", unless(seen.bones == bones, "bones per vertex", seen.bones, std::to_string(bones) + " used"));
}

void Renderer::drawView(const Camera& camera, const RenderSettings& settings, const std::vector<WorldBatch>& sprites) {
    const glm::ivec4 rect(camera.pixelRect());
    if (rect.z <= 0 || rect.w <= 0) return;
    RenderQueue& queue = gpu_->queue;
    gpu_->builder.build(runtime_, camera, queue);
    gpu_->instances.upload(queue.instances);
    gpu_->joints.upload(queue.jointRows);
    const int bones = skinnedBones(settings.bonesPerVertex());

    gpu_->cascades = cascadesFor(queue, camera, settings);
    if (!gpu_->cascades.empty()) {
        gpu_->castersInView.clear();
        gpu_->castersPerCascade.resize(gpu_->cascades.size());
        for (std::size_t c = 0; c < gpu_->cascades.size(); ++c) {
            gpu_->castersPerCascade[c].clear();
            selectCasters(queue, gpu_->cascades[c], gpu_->castersInView, gpu_->castersPerCascade[c]);
        }
        gpu_->shadowInstances.upload(gpu_->castersInView);
        const int shadowDrawCalls = gpu_->shadowPass.render(gpu_->cascades, gpu_->castersPerCascade, gpu_->meshes,
                                                            gpu_->shadowInstances, gpu_->joints, bones);
        stats_.shadowDrawCalls += shadowDrawCalls;
        stats_.drawCalls += shadowDrawCalls;
    }

    // The shadow maps took the framebuffer; the view draws into its own rectangle only.
    gpu_->target.begin(runtime_.screenSize(), settings.antiAliasing());
    glViewport(rect.x, rect.y, rect.z, rect.w);
    glScissor(rect.x, rect.y, rect.z, rect.w);
    glEnable(GL_SCISSOR_TEST);
    if (camera.clearFlags == CameraClear::solidColor) {
        const Color& sky = camera.backgroundColor;
        glClearColor(sky.r, sky.g, sky.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    ScenePass::Shadows shadows{&gpu_->cascades, gpu_->shadowPass.depthMaps(), std::min(settings.shadowDistance(), camera.farClipPlane),
                               ShadowPass::kMapSize};
    stats_.drawCalls += gpu_->scenePass.render(queue, sprites, camera.hiddenTags, shadows, gpu_->meshes, gpu_->textures,
                                               gpu_->instances, {gpu_->joints, bones});
    glDisable(GL_SCISSOR_TEST);
    for (const Batch& b : queue.opaque) stats_.instances += static_cast<int>(b.instanceCount);
    for (const Batch& b : queue.transparent) stats_.instances += static_cast<int>(b.instanceCount);
}

void Renderer::present() {
    surface_->makeCurrent();
    const glm::ivec2 size = runtime_.screenSize();
    if (size.x > 0 && size.y > 0) {
        if (const Overlay* overlay = runtime_.findService<Overlay>())
            stats_.drawCalls += gpu_->overlayPass.render(overlay->commands(), size, gpu_->textures);
        if (captureWanted_) capture_ = readBackFrame(size);
    }
    captureWanted_ = false;
    noteGlErrors();
    surface_->swapBuffers();
    gpu_->meshes.sweep();
    gpu_->textures.sweep();
}

int Renderer::frameSamples() const { return gpu_->target.samples(); }

// A GL error means a fault of ours: each new one is told once, with the frame it showed in.
void Renderer::noteGlErrors() {
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
        if (error == lastGlError_) continue;
        lastGlError_ = error;
        runtime_.log().error("GL error " + std::to_string(error) + " in frame " + std::to_string(runtime_.time().frameCount()));
    }
}

std::optional<Image> Renderer::takeCapture() {
    std::optional<Image> taken = std::move(capture_);
    capture_.reset();
    return taken;
}

} // namespace tf
