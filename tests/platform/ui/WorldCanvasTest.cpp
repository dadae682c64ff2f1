// World-space canvases: their layout in the scene, their batches and how they show on screen.
#include "UiTestSupport.h"

#include "platform/core/Entity.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/WindowedRuntime.h"
#include "platform/render/WorldSprites.h"
#include "platform/ui/widgets/UiSlider.h"

#include <gtest/gtest.h>

#include <fstream>

namespace tf::test {
namespace {

const Color kFill{0.85f, 0.27f, 0.24f, 1.0f};
const Color kBack{0.1f, 0.1f, 0.1f, 0.8f};

// A unit with a health bar a metre wide above it: a world-space canvas 100 x 14 units at a
// hundredth of a unit each, holding a slider with its background and fill.
Json unitWithHealthBar(const std::string& name, glm::vec3 at, float lives, bool faceCamera, const std::string& tag = "Untagged") {
    const Json stretch = {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}};
    const Json fill = widget("Fill", stretch, Json::array({{{"type", "UiImage"}, {"color", {kFill.r, kFill.g, kFill.b, kFill.a}}}}));
    const Json back = widget("Background", stretch, Json::array({{{"type", "UiImage"}, {"color", {kBack.r, kBack.g, kBack.b, kBack.a}}}}));
    const Json bar = widget("Healthbar", stretch,
                            Json::array({{{"type", "UiSlider"}, {"maxValue", 100}, {"value", lives}, {"fillRect", name + "/Health/Healthbar/Fill"}}}),
                            Json::array({back, fill}));
    Json health = widget("Health", {{"sizeDelta", {100, 14}}},
                         Json::array({{{"type", "Canvas"}, {"renderMode", "worldSpace"}, {"faceCamera", faceCamera}}}), Json::array({bar}));
    health["tag"] = tag;
    health["transform"] = {{"position", {0, 2, 0}}, {"scale", {0.01, 0.01, 0.01}}};
    return {{"name", name}, {"transform", {{"position", {at.x, at.y, at.z}}}}, {"children", Json::array({health})}};
}

Json camera() {
    return {{"name", "Eye"}, {"tag", "MainCamera"}, {"transform", {{"position", {0, 6, -10}}, {"rotation", {25, 15, 0}}}},
            {"components", Json::array({{{"type", "Camera"}}})}};
}

std::vector<WorldVertex> verticesColored(const std::vector<WorldBatch>& batches, const Color& color) {
    std::vector<WorldVertex> found;
    for (const WorldBatch& b : batches)
        for (const WorldVertex& v : b.triangles)
            if (v.color == color) found.push_back(v);
    return found;
}

// Where a world point lies in the plane of a canvas at `centre` with the given axes.
glm::vec3 inPlane(glm::vec3 p, glm::vec3 centre, const glm::quat& turn) { return glm::inverse(turn) * (p - centre); }

TEST(WorldCanvas, ASliderFillsItsShareOfTheBarInTheCanvasPlane) {
    struct Case {
        const char* what;
        bool faceCamera;
    };
    for (const Case c : {Case{"facing the camera", true}, Case{"turned with its entity", false}}) {
        SCOPED_TRACE(c.what);
        TestRuntime t;
        Json unit = unitWithHealthBar("Knight", {3, 0, 4}, 25, c.faceCamera);
        unit["transform"]["rotation"] = {0, 40, 0};
        t.loadInline({{"entities", Json::array({camera(), unit})}});
        t.frames(1);
        const std::vector<WorldBatch>& batches = t->service<WorldSprites>().batches();
        const glm::quat turn = c.faceCamera ? t.entity("Eye").transform().rotation() : t.entity("Knight").transform().rotation();
        const glm::vec3 centre{3, 2, 4};

        glm::vec3 lo(1e9f), hi(-1e9f);
        for (const WorldVertex& v : verticesColored(batches, kFill)) {
            lo = glm::min(lo, inPlane(v.position, centre, turn));
            hi = glm::max(hi, inPlane(v.position, centre, turn));
        }
        EXPECT_NEAR(lo.x, -0.5f, 1e-4f);
        EXPECT_NEAR(hi.x, -0.25f, 1e-4f) << "a quarter of the lives";
        EXPECT_NEAR(lo.y, -0.07f, 1e-4f);
        EXPECT_NEAR(hi.y, 0.07f, 1e-4f);
        EXPECT_NEAR(lo.z, 0.0f, 1e-4f);
        EXPECT_NEAR(hi.z, 0.0f, 1e-4f);
        EXPECT_EQ(verticesColored(batches, kBack).size(), 6u) << "one quad of background";

        t.entity("Healthbar").getComponent<UiSlider>()->value = 80;
        t.frames(1);
        float right = -1e9f;
        for (const WorldVertex& v : verticesColored(t->service<WorldSprites>().batches(), kFill))
            right = std::max(right, inPlane(v.position, centre, turn).x);
        EXPECT_NEAR(right, 0.3f, 1e-4f) << "the fill follows the value set by code";
    }
}

TEST(WorldCanvas, ACrowdsBarsShareOneBatchFarToNearAndTakeNoPointers) {
    TestRuntime t;
    Json entities = Json::array({camera()});
    for (int i = 0; i < 300; ++i)
        entities.push_back(unitWithHealthBar("Unit" + std::to_string(i), {static_cast<float>(i % 20) - 10.0f, 0, static_cast<float>(i / 20) * 2.0f},
                                             static_cast<float>(i % 100), true));
    entities.push_back(unitWithHealthBar("Scout", {0, 0, 60}, 50, true, "Scouts"));
    t.loadInline({{"entities", entities}});
    t.frames(1);
    const std::vector<WorldBatch>& batches = t->service<WorldSprites>().batches();
    ASSERT_EQ(batches.size(), 2u) << "the farthest bar's own tag, then the crowd";
    EXPECT_EQ(batches[0].tag, "Scouts");
    EXPECT_EQ(batches[1].tag, "Untagged");
    const Transform& eye = t.entity("Eye").transform();
    float last = 1e9f;
    for (std::size_t v = 0; v < batches[1].triangles.size(); v += 6) {
        const float depth = glm::dot(batches[1].triangles[v].position - eye.position(), eye.forward());
        EXPECT_LE(depth, last + 1e-3f) << "quad " << v / 6;
        last = std::min(last, depth);
    }

    const glm::vec2 onScreen(*Camera::main(t.rt())->worldToScreenPoint({0, 2, 0}));
    EXPECT_FALSE(ui(t).blocksPointerAt(onScreen));
    EXPECT_FALSE(ui(t).rectOf(t.entity("Healthbar")));
}

// Seen from straight ahead, a bar on a unit turned nearly edge-on still faces the camera, fills
// a quarter from the left, and hides behind what stands in front of it.
TEST(WorldCanvasPixels, ABarFacesTheCameraFillsItsShareAndKeepsBehindNearerThings) {
    auto runtime = openWindowedRuntime(320, 240);
    TF_NEED_WINDOW(runtime);
    Json unit = unitWithHealthBar("Knight", {0, 0, 0}, 25, true);
    unit["transform"]["rotation"] = {0, 80, 0};
    unit["children"][0]["transform"]["scale"] = {0.02, 0.02, 0.02};
    const Json eye = {{"name", "Eye"}, {"transform", {{"position", {0, 2, -5}}}},
                      {"components", Json::array({{{"type", "Camera"}, {"backgroundColor", "#4070A0"}}})}};
    const Json post = {{"name", "Post"}, {"transform", {{"position", {-0.45, 2, -1}}, {"scale", {0.2, 0.2, 0.2}}}},
                       {"components", Json::array({{{"type", "MeshRenderer"}, {"mesh", "cube"}, {"material", "materials/grey.json"}}})}};
    ScratchDir dir;
    const std::filesystem::path scene = dir.path() / "bar.json";
    std::ofstream(scene) << Json{{"entities", Json::array({eye, unit, post})}}.dump();
    runtime->scenes().loadNow(scene.string(), true);
    const Image frame = renderFrame(*runtime);
    const Camera& camera = *Camera::main(*runtime);
    const auto pixel = [&](glm::vec3 world) { return pixelAt(frame, glm::vec2(*camera.worldToScreenPoint(world))); };

    for (const float x : {-0.95f, -0.85f, -0.75f}) {
        const glm::ivec4 filled = pixel({x, 2.0f, 0.0f});
        EXPECT_GT(filled.r, 180) << "filled at " << x;
        EXPECT_LT(filled.g, 100);
        EXPECT_LT(filled.b, 100);
    }
    const glm::ivec4 empty = pixel({0.2f, 2.0f, 0.0f});
    EXPECT_LT(brightness(empty), 150) << "the dark background past the value";
    EXPECT_EQ(pixel({0.2f, 2.4f, 0.0f}), glm::ivec4(0x40, 0x70, 0xA0, 255)) << "sky above the bar";
    const glm::ivec4 inFront = pixel({-0.45f, 2.0f, -1.0f});
    EXPECT_NEAR(inFront.r, inFront.g, 3) << "the grey post in front hides the red fill";
}

} // namespace
} // namespace tf::test
