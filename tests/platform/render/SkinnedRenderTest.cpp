// Skinned models in a real window: the skin follows its clips, and more units cost no more draws.
#include "platform/anim/Animation.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "support/TestRuntime.h"
#include "WindowedRuntime.h"

#include <gtest/gtest.h>

#include <fstream>

namespace tf::test {
namespace {

const std::string kModels = std::string(TWOFRONTS_FIXTURES_DIR) + "/models";

// The two-joint strip seen face on, in front of a black sky; units past the first stand beside
// and behind it, all in view.
Json stripScene(int units) {
    Json entities = {{{"name", "Camera"}, {"tag", "MainCamera"}, {"transform", {{"position", {0, 2.5, 8}}, {"rotation", {0, 180, 0}}}},
                      {"components", {{{"type", "Camera"}, {"fieldOfView", 50}, {"backgroundColor", "#000000"}}}}}};
    for (int i = 0; i < units; ++i)
        entities.push_back({{"name", "unit" + std::to_string(i)}, {"model", "two_joints.gltf"},
                            {"transform", {{"position", {((i + 1) % 3 - 1) * 1.2, 0, -(i / 3) * 3}}}},
                            {"components", {{{"type", "Animation"}, {"clip", "Lift"}}}}});
    return Json{{"entities", entities}};
}

void load(Runtime& rt, const ScratchDir& scratch, const Json& scene) {
    const std::string file = (scratch.path() / "strip.json").string();
    std::ofstream(file) << scene.dump();
    rt.scenes().loadNow(file, true);
}

bool covered(Runtime& rt, const Image& frame, glm::vec3 world) {
    const auto point = Camera::main(rt)->worldToScreenPoint(world);
    const glm::ivec4 pixel = pixelAt(frame, glm::vec2(*point));
    return pixel.r + pixel.g + pixel.b > 30;
}

TEST(SkinnedRender, TheSkinFollowsItsClipInEveryBonesPerVertexSetting) {
    // Lift raises the strip's root from its rest at 1 to 2, then 3 after half a second.
    struct Case {
        int bones;
        float time;
        bool low, high; // the strip covers y 1.5, y 3.5
    };
    const Case cases[] = {{1, 0.25f, true, false}, {2, 0.25f, true, false}, {4, 0.25f, true, false},
                          {1, 0.75f, false, true}, {2, 0.75f, false, true}, {4, 0.75f, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bones << " bones at " << c.time << " s");
        const ScratchDir scratch;
        auto rt = openWindowedRuntime(320, 240, kModels);
        if (!rt) GTEST_SKIP() << "no display";
        rt->service<RenderSettings>().setBonesPerVertex(c.bones);
        load(*rt, scratch, stripScene(1));
        rt->scene().find("unit0")->getComponent<Animation>()->setNormalizedTime("Lift", c.time);
        const Image frame = renderFrame(*rt);
        EXPECT_EQ(covered(*rt, frame, {0, 1.5f, 0}), c.low);
        EXPECT_EQ(covered(*rt, frame, {0, 3.5f, 0}), c.high);
    }
}

TEST(SkinnedRender, UnitsOfOneModelShareTheirDrawCalls) {
    int drawCalls[2] = {};
    const int units[2] = {1, 6};
    for (int i = 0; i < 2; ++i) {
        const ScratchDir scratch;
        auto rt = openWindowedRuntime(320, 240, kModels);
        if (!rt) GTEST_SKIP() << "no display";
        load(*rt, scratch, stripScene(units[i]));
        renderFrame(*rt);
        drawCalls[i] = rt->service<Renderer>().lastFrame().drawCalls;
        EXPECT_EQ(rt->service<Renderer>().lastFrame().instances, 2 * units[i]) << "two primitives a unit";
    }
    EXPECT_EQ(drawCalls[1], drawCalls[0]);
}

} // namespace
} // namespace tf::test
