// Pixel tests of the renderer in a real window.
#include "WindowedRuntime.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Overlay.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/ScreenRect.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

const std::string kScene = std::string(TWOFRONTS_FIXTURES_DIR) + "/render/red-cube.json";

// Both dereferences count on a main camera and on a point that has a place on the screen.
glm::vec2 screenPoint(Runtime& runtime, glm::vec3 world) { return glm::vec2(*Camera::main(runtime)->worldToScreenPoint(world)); }

TEST(WindowRender, DrawsTheLitCubeItsShadowAndTheSky) {
    auto runtime = openWindowedRuntime(320, 240);
    TF_NEED_WINDOW(runtime);
    EXPECT_EQ(runtime->screenSize(), glm::ivec2(320, 240));
    runtime->scenes().loadNow(kScene, true);
    // The same picture has to come out with and without multisampling, and the setting must take
    // effect on a running renderer.
    for (int samples : {0, 4}) {
        SCOPED_TRACE(testing::Message() << samples << " samples");
        runtime->service<RenderSettings>().setAntiAliasing(samples);
        const Image frame = renderFrame(*runtime);
        ASSERT_EQ(frame.width, 320);
        ASSERT_EQ(frame.height, 240);

        const glm::ivec4 top = pixelAt(frame, screenPoint(*runtime, {0.0f, 1.0f, 0.1f}));
        EXPECT_GT(top.r, 150) << "the sunlit top of the cube";
        EXPECT_LT(top.g, 40);
        EXPECT_LT(top.b, 40);

        // Row 239 of 240, counted from the bottom, is the top row, so this is the top-left pixel.
        EXPECT_EQ(pixelAt(frame, {0, 239}), glm::ivec4(0x40, 0x70, 0xA0, 255)) << "sky in the corner";

        // The sun shines from behind-left; the cube's shadow falls on the ground in front-right.
        const glm::ivec4 shadowed = pixelAt(frame, screenPoint(*runtime, {0.75f, 0.0f, -0.75f}));
        const glm::ivec4 lit = pixelAt(frame, screenPoint(*runtime, {-1.5f, 0.0f, -1.5f}));
        EXPECT_NEAR(lit.r, lit.g, 3) << "grey ground";
        // Says in whole numbers that the shadow is darker than three quarters of the lit ground.
        EXPECT_LT(brightness(shadowed) * 4, brightness(lit) * 3) << "shadow " << shadowed.r << " lit " << lit.r;
        // Lit ground around the cube is evenly lit: no speckled self-shadowing.
        for (glm::vec3 p : {glm::vec3(-2.5f, 0, 0), glm::vec3(-2.5f, 0, 2.5f), glm::vec3(-1.0f, 0, -3.0f)})
            EXPECT_NEAR(brightness(pixelAt(frame, screenPoint(*runtime, p))), brightness(lit), 12);
    }
}

TEST(WindowRender, ThousandsOfLikeEntitiesCostNoMoreDrawCallsThanAFew) {
    auto runtime = openWindowedRuntime(320, 240);
    TF_NEED_WINDOW(runtime);
    runtime->scenes().loadNow(kScene, true);
    // Calls add up: entities from earlier calls stay in the scene, so the second call ends with
    // 1000 crates rather than 990.
    const auto drawCallsWith = [&](int extra) {
        Assets& assets = runtime->service<Assets>();
        for (int i = 0; i < extra; ++i) {
            Entity& e = runtime->scene().createEntity("crate");
            // Columns are 0.125 apart and rows 0.16, starting at (-2.5, -2), which keeps even 990
            // crates within x 2.375 and z 1.84 and so in view.
            e.transform().setPosition({static_cast<float>(i % 40) * 0.125f - 2.5f, 0.05f, static_cast<float>(i / 40) * 0.16f - 2.0f});
            e.transform().setLocalScale(glm::vec3(0.1f));
            auto& r = e.addComponent<MeshRenderer>();
            r.mesh = {"cube", assets.load<MeshData>("cube")};
            r.setSharedMaterial({"materials/red.json", assets.load<Material>("materials/red.json")});
            if (i % 3 == 0) r.material().color = {0.2f, 0.9f, 0.3f, 1.0f}; // own colours batch too
        }
        renderFrame(*runtime);
        return runtime->service<Renderer>().lastFrame();
    };
    const RenderStats few = drawCallsWith(10);
    const RenderStats many = drawCallsWith(990);
    EXPECT_EQ(many.drawCalls, few.drawCalls);
    EXPECT_EQ(many.instances, few.instances + 990); // all in view
    EXPECT_GT(many.shadowDrawCalls, 0);
    // Ground and cubes, in the shadow maps and in the view.
    EXPECT_LE(many.drawCalls, 2 * (1 + runtime->service<RenderSettings>().shadowCascades()));
}

TEST(WindowRender, AViewportCameraDrawsOnlyIntoItsRectangle) {
    auto runtime = openWindowedRuntime(320, 240);
    TF_NEED_WINDOW(runtime);
    runtime->scenes().loadNow(kScene, true);
    const Image alone = renderFrame(*runtime);

    // Straight down onto the cube, into the bottom-right quarter; it must not take the taps.
    Entity& above = runtime->scene().createEntity("minimap");
    above.transform().setPosition({0.0f, 10.0f, 0.0f});
    above.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
    auto& minimap = above.addComponent<Camera>();
    minimap.viewportRect = {0.75f, 0.0f, 0.25f, 0.25f};
    minimap.orthographic = true;
    minimap.orthographicSize = 1.5f;
    minimap.depth = 1.0f;
    minimap.canBeMain = false;
    minimap.backgroundColor = {0.0f, 1.0f, 0.0f, 1.0f};
    EXPECT_EQ(&Camera::main(*runtime)->entity(), runtime->scene().findWithTag("MainCamera"));

    const Image both = renderFrame(*runtime);
    const ScreenRect area{{240, 0}, {320, 60}};
    int differing = 0;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            const glm::vec2 p(static_cast<float>(x), static_cast<float>(y));
            if (!area.contains(p)) differing += pixelAt(both, p) != pixelAt(alone, p) ? 1 : 0;
        }
    EXPECT_EQ(differing, 0) << "pixels outside the viewport changed";
    const glm::ivec4 cubeTop = pixelAt(both, {280, 30});
    EXPECT_GT(cubeTop.r, 150) << "the cube's top in the middle of the minimap";
    EXPECT_LT(cubeTop.g, 40);
    const glm::ivec4 ground = pixelAt(both, {243, 3});
    EXPECT_NEAR(ground.r, ground.g, 3) << "grey ground in its corner";

    runtime->scene().find("cube")->setTag("Crate");
    minimap.hiddenTags = {"Crate"};
    const Image hidden = renderFrame(*runtime);
    EXPECT_NEAR(pixelAt(hidden, {280, 30}).r, pixelAt(hidden, {280, 30}).g, 3) << "the minimap hides the crate";
    EXPECT_EQ(pixelAt(hidden, {160, 120}), pixelAt(both, {160, 120})) << "the main view still shows it";
}

std::size_t linesWith(Runtime& runtime, std::string_view text) {
    std::size_t n = 0;
    for (const Log::Line& line : runtime.log().lines()) n += line.text.find(text) != std::string::npos ? 1 : 0;
    return n;
}

TEST(WindowRender, MultisamplingChangesRecreateTheFrameBufferWithoutAGlError) {
    auto runtime = openWindowedRuntime(200, 150);
    TF_NEED_WINDOW(runtime);
    runtime->scenes().loadNow(kScene, true);
    RenderSettings& settings = runtime->service<RenderSettings>();
    Renderer& renderer = runtime->service<Renderer>();
    for (int samples : {0, 4, 2, 8, 0, 4}) {
        SCOPED_TRACE(testing::Message() << samples << " samples");
        settings.setAntiAliasing(samples);
        const Image frame = renderFrame(*runtime);
        EXPECT_EQ(pixelAt(frame, {0, 149}), glm::ivec4(0x40, 0x70, 0xA0, 255)) << "the frame still reaches the window";
        EXPECT_LE(renderer.frameSamples(), samples);
        // A GPU with fewer samples than asked takes the most it has, and the log says so.
        if (renderer.frameSamples() != samples) {
            EXPECT_TRUE(runtime->log().contains("multisampling: " + std::to_string(samples) + " asked"));
        }
        if (samples == 4) {
            EXPECT_GT(renderer.frameSamples(), 0) << "even software GL offers 4";
        }
    }
    EXPECT_EQ(linesWith(*runtime, "GL error"), 0u);
}

TEST(WindowRender, ASettingItCannotHonourIsKeptAndToldOnce) {
    auto runtime = openWindowedRuntime(200, 150);
    TF_NEED_WINDOW(runtime);
    runtime->scenes().loadNow(kScene, true);
    RenderSettings& settings = runtime->service<RenderSettings>();
    settings.setShadowCascades(3);
    settings.setTextureLimit(-2);
    for (int i = 0; i < 3; ++i) renderFrame(*runtime);
    EXPECT_EQ(settings.shadowCascades(), 3) << "kept as given";
    EXPECT_EQ(linesWith(*runtime, "shadow cascades: 3 asked, 2 used"), 1u);
    EXPECT_EQ(linesWith(*runtime, "texture limit: -2 asked, full size used"), 1u);

    settings.setShadowCascades(4);
    renderFrame(*runtime);
    settings.setShadowCascades(3);
    renderFrame(*runtime);
    EXPECT_EQ(linesWith(*runtime, "shadow cascades: 3 asked"), 2u) << "told again after a value it could honour";
    EXPECT_EQ(linesWith(*runtime, "shadow cascades: 4"), 0u);
    settings.setQualityLevel(9);
    settings.setBonesPerVertex(3);
    renderFrame(*runtime);
    EXPECT_EQ(linesWith(*runtime, "quality level: 9 asked, no such preset"), 1u);
    EXPECT_EQ(linesWith(*runtime, "bones per vertex: 3 asked, 2 used"), 1u);
}

// Paints a rectangle of an image into the overlay on every interface pass.
class OverlayPainter : public Component {
public:
    std::shared_ptr<Image> image;
    void onInterface() override {
        // The corners are pixels from the bottom-left, so the quad covers x 20 to 60 and y 10 to
        // 30, and the two image rows meet at y 20.
        runtime().service<Overlay>().addQuad(image, {20, 10}, {60, 30}, {0, 0}, {1, 1}, {1, 1, 1, 1});
        // Without an image the quad is plain colour, here yellow at half alpha.
        runtime().service<Overlay>().addQuad(nullptr, {100, 100}, {110, 120}, {0, 0}, {1, 1}, {1, 1, 0, 0.5f});
    }
};

TEST(WindowRender, OverlayImagesDrawOnTopAndFollowTheirRevision) {
    auto runtime = openWindowedRuntime(200, 150);
    TF_NEED_WINDOW(runtime);
    runtime->scenes().loadNow(kScene, true);
    auto image = std::make_shared<Image>();
    image->width = 2;
    image->height = 2;
    // Top row green, bottom row blue.
    image->rgba = {0, 255, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255};
    runtime->scene().createEntity("painter").addComponent<OverlayPainter>().image = image;

    Image frame = renderFrame(*runtime);
    EXPECT_EQ(pixelAt(frame, {40, 28}), glm::ivec4(0, 255, 0, 255)) << "image top at the top";
    EXPECT_EQ(pixelAt(frame, {40, 11}), glm::ivec4(0, 0, 255, 255));
    // Read beside the quad, since the sky beneath it can no longer be seen; this works because the
    // sky has one flat colour.
    const glm::ivec4 under = pixelAt(frame, {150, 140});
    const glm::ivec4 blended = pixelAt(frame, {105, 110});
    // Half of yellow's 255 red plus half of the sky's; for blue, yellow adds nothing and half the
    // sky remains. The 2 allows for rounding.
    EXPECT_NEAR(blended.r, (255 + under.r) / 2, 2) << "half-transparent yellow over the sky";
    EXPECT_NEAR(blended.b, under.b / 2, 2);

    for (std::size_t i = 0; i < image->rgba.size(); i += 4) image->rgba[i] = 255; // add red everywhere
    // The image pointer is unchanged, so the new revision is what tells the renderer that the
    // pixels differ.
    ++image->revision;
    frame = renderFrame(*runtime);
    EXPECT_EQ(pixelAt(frame, {40, 28}), glm::ivec4(255, 255, 0, 255));
}

} // namespace
} // namespace tf::test
