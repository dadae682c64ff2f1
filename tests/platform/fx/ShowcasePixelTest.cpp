// Pixel tests of the showcase scene in a window.
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/TextMesh.h"
#include "platform/render/WindowedRuntime.h"
#include "platform/scene/Assets.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/text/Font.h"
#include "platform/ui/text3d/TextMeshGeometry.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

namespace tf::test {
namespace {

// An exit code of -1 covers both a pipe that could not be opened and a process that did not exit
// normally, so a test that asks for 0 fails in either case.
struct BinaryRun {
    int exitCode = -1;
    std::string output;
};

// The game binary with the given arguments; stdout and stderr are kept together.
BinaryRun runGame(const std::string& arguments) {
    // popen hands the line to a shell, which is what makes the 2>&1 redirection work.
    FILE* pipe = ::popen((std::string(TWOFRONTS_BINARY) + " " + arguments + " 2>&1").c_str(), "r");
    if (!pipe) return {};
    BinaryRun run;
    // The character is held in an int so that EOF stays distinct from the byte 0xFF. Reading up to
    // EOF before pclose lets the child write all its output without blocking on a full pipe.
    for (int c; (c = std::fgetc(pipe)) != EOF;) run.output.push_back(static_cast<char>(c));
    const int status = ::pclose(pipe);
    // pclose returns a wait status, not an exit code; WEXITSTATUS has a meaning only when
    // WIFEXITED holds.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Matches on message text, so these phrases must stay in step with what the game prints. If one
// changes, a machine without a usable display fails the test instead of skipping it.
bool noWindowCouldOpen(const BinaryRun& run) {
    for (const char* reason : {"no display", "cannot open a window", "no OpenGL"})
        if (run.output.find(reason) != std::string::npos) return true;
    return false;
}

// Call it only after the run has exited with 0, since the decoded result is dereferenced directly.
Image readPng(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return *decodeImage(path.string(), bytes);
}

// Splits 0xRRGGBB into channels with full alpha: 0xF3EFE6 becomes (243, 239, 230, 255).
glm::ivec4 hexColour(unsigned rgb) { return {(rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, 255}; }

std::string rgb(glm::ivec4 p) {
    return "rgb(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) + ")";
}

// The tolerance is inclusive and applies to each colour channel by itself; alpha is ignored. With
// tolerance 4, a red of 243 accepts 239 to 247.
bool near(glm::ivec4 a, glm::ivec4 b, int tolerance) {
    const glm::ivec4 d = glm::abs(a - b);
    return d.r <= tolerance && d.g <= tolerance && d.b <= tolerance;
}

// The share of a screen rectangle's pixels that pass a test.
template <class Test>
float shareOf(const Image& shot, glm::vec2 min, glm::vec2 max, Test test) {
    // Bounds are cut to whole pixels and the maximum is left out, so x from 10.7 to 13.2 visits
    // 10, 11 and 12. An empty rectangle yields 0, which fails the "more than" checks instead of
    // dividing by zero.
    int passed = 0, all = 0;
    for (int y = static_cast<int>(min.y); y < static_cast<int>(max.y); ++y)
        for (int x = static_cast<int>(min.x); x < static_cast<int>(max.x); ++x, ++all)
            passed += test(pixelAt(shot, {static_cast<float>(x), static_cast<float>(y)})) ? 1 : 0;
    return all ? static_cast<float>(passed) / static_cast<float>(all) : 0.0f;
}

// The showcase loaded headless at the window's size: where its things land on the screen.
class ShowcaseLayout {
public:
    ShowcaseLayout() {
        t_->scenes().loadNow("showcase", false);
        t_.frames(1);
    }
    Entity& entity(const std::string& name) { return t_.entity(name); }
    glm::vec2 onScreen(glm::vec3 world) { return glm::vec2(*Camera::main(t_.rt())->worldToScreenPoint(world)); }
    glm::vec2 onMinimap(glm::vec3 world) {
        return glm::vec2(*entity("Minimap").getComponent<Camera>()->worldToScreenPoint(world));
    }
    Runtime& runtime() { return t_.rt(); }
    ScreenRect widget(const std::string& name) { return t_->service<UserInterface>().rectOf(t_.entity(name)).value(); }
    // The screen rectangle around a 3D text's glyphs.
    ScreenRect textOnScreen(const std::string& name) {
        const TextMesh& text = *entity(name).getComponent<TextMesh>();
        const Font& font = *t_->service<Assets>().load<Font>(text.font);
        ScreenRect box{glm::vec2(1e9f), glm::vec2(-1e9f)};
        for (const WorldBatch& b : textMeshBatches(text, font, text.transform().localToWorld()))
            for (const WorldVertex& v : b.triangles) {
                box.min = glm::min(box.min, onScreen(v.position));
                box.max = glm::max(box.max, onScreen(v.position));
            }
        return box;
    }

private:
    TestRuntime t_;
};

TEST(ShowcasePixels, LitMeshesShadowsWidgetsAndTextLandWhereTheSceneSays) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display to open a window on";
    ScratchDir dir;
    const std::filesystem::path png = dir.path() / "showcase.png";
    const BinaryRun run = runGame("--scene showcase --frames 60 --screenshot-at 60:" + png.string() +
                                  " --window 1280x720 --quiet --data-dir " + dir.path().string());
    if (run.exitCode != 0 && noWindowCouldOpen(run)) GTEST_SKIP() << run.output;
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Image shot = readPng(png);
    ASSERT_EQ(shot.width, 1280);
    ASSERT_EQ(shot.height, 720);
    ShowcaseLayout layout;

    // Lit meshes keep their material's hue: the blue cube's top, the red sphere's face.
    const glm::ivec4 cubeTop = pixelAt(shot, layout.onScreen(layout.entity("Cube").transform().position() + glm::vec3(0, 0.6f, 0)));
    EXPECT_GT(cubeTop.b, 140) << rgb(cubeTop);
    EXPECT_GT(cubeTop.b, cubeTop.r + 60);
    const glm::vec3 sphere = layout.entity("Sphere").transform().position();
    const glm::ivec4 sphereFace = pixelAt(shot, layout.onScreen(sphere + glm::vec3(0, 0, -0.7f)));
    EXPECT_GT(sphereFace.r, 150) << rgb(sphereFace);
    EXPECT_GT(sphereFace.r, sphereFace.g + 60);

    // The capsule's shadow falls away from the sun, on grass darker than the lit grass before it.
    const glm::vec3 sun = layout.entity("Sun").transform().forward();
    const glm::vec3 capsule = layout.entity("Capsule").transform().position();
    const glm::vec3 caster{capsule.x, 0.9f, capsule.z};
    const glm::ivec4 shadowed = pixelAt(shot, layout.onScreen(caster + sun * (caster.y / -sun.y)));
    const glm::ivec4 lit = pixelAt(shot, layout.onScreen({capsule.x, 0.0f, capsule.z - 1.0f}));
    EXPECT_GT(lit.g, lit.r) << "grass " << rgb(lit);
    EXPECT_LT(brightness(shadowed) * 4, brightness(lit) * 3) << rgb(shadowed) << " against " << rgb(lit);

    // The widget panel is flat paper; its header's letters are ink on it.
    const ScreenRect panel = layout.widget("Panel");
    EXPECT_TRUE(near(pixelAt(shot, {panel.min.x + 8.0f, panel.center().y}), hexColour(0xF3EFE6), 4));
    const ScreenRect header = layout.widget("Header");
    EXPECT_GT(shareOf(shot, header.min, header.max, [](glm::ivec4 p) { return brightness(p) < 200; }), 0.08f);
    EXPECT_GT(shareOf(shot, header.min, header.max, [](glm::ivec4 p) { return near(p, hexColour(0xF3EFE6), 4); }), 0.4f);

    // The 3D title on the ground shows pale letters over the grass.
    const ScreenRect title = layout.textOnScreen("Title3D");
    EXPECT_GT(title.width(), 300.0f);
    EXPECT_GT(shareOf(shot, title.min, title.max, [](glm::ivec4 p) { return p.r > 190 && p.g > 190 && p.b > 180; }), 0.12f);

    // The minimap in the bottom-right corner sees the board from above: the red sphere's top,
    // the blue cube's, and the grass between them; taps still go through the main camera.
    const glm::vec2 minimapSphere = layout.onMinimap(sphere + glm::vec3(0, 0.7f, 0));
    EXPECT_GT(minimapSphere.x, 0.795f * 1280.0f);
    EXPECT_LT(minimapSphere.y, 0.31f * 720.0f);
    const glm::ivec4 fromAbove = pixelAt(shot, minimapSphere);
    EXPECT_GT(fromAbove.r, 150) << rgb(fromAbove);
    EXPECT_GT(fromAbove.r, fromAbove.g + 60);
    const glm::ivec4 cubeFromAbove = pixelAt(shot, layout.onMinimap(layout.entity("Cube").transform().position() + glm::vec3(0, 0.6f, 0)));
    EXPECT_GT(cubeFromAbove.b, cubeFromAbove.r + 60) << rgb(cubeFromAbove);
    const ScreenRect frame = layout.widget("MinimapFrame");
    EXPECT_NEAR(frame.min.x, 0.795f * 1280.0f, 1.0f);
    EXPECT_NEAR(frame.max.y, 0.31f * 720.0f, 1.0f);
    EXPECT_EQ(&Camera::main(layout.runtime())->entity(), &layout.entity("Camera"));

    // Sky above the board, in the top-left corner.
    EXPECT_TRUE(near(pixelAt(shot, {2.0f, 717.0f}), hexColour(0x8DB4DA), 3)) << rgb(pixelAt(shot, {2.0f, 717.0f}));
}

// The search for "error" is case-sensitive and covers stderr too, so an error that leaves the exit
// code at 0 still fails the test.
TEST(ShowcasePixels, RunsHeadlessWithoutErrors) {
    ScratchDir dir;
    const BinaryRun run = runGame("--headless --scene showcase --frames 300 --data-dir " + dir.path().string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("error"), std::string::npos) << run.output;
}

} // namespace
} // namespace tf::test
