// Tests of the sprite-sheet animator.
#include "platform/render/MeshRenderer.h"
#include "platform/render/particles/SpriteSheetAnimator.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

TEST(SpriteSheetAnimator, StepsThroughTheSheetOnItsRenderersOwnMaterial) {
    struct Case {
        int columns, rows, frameCount;
        bool loop;
        int framesIn; // at 60 frames a second, the sheet at 12
        int frame;
        glm::vec2 offset;
    };
    const Case cases[] = {
        {4, 2, 0, true, 0, 0, {0.0f, 0.5f}},      // top-left cell first
        {4, 2, 0, true, 15, 3, {0.75f, 0.5f}},    // end of the top row
        {4, 2, 0, true, 20, 4, {0.0f, 0.0f}},     // bottom row
        {4, 2, 0, true, 45, 1, {0.25f, 0.5f}},    // round again after eight
        {4, 2, 6, true, 35, 1, {0.25f, 0.5f}},    // only six cells used
        {4, 2, 0, false, 100, 7, {0.75f, 0.0f}},  // holds the last
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.columns << "x" << c.rows << " after " << c.framesIn << " frames");
        TestRuntime t;
        t.loadInline(Json{{"entities",
                           {{{"name", "flag"},
                             {"components",
                              {{{"type", "MeshRenderer"}, {"mesh", "quad"}, {"material", "materials/player.json"}},
                               {{"type", "SpriteSheetAnimator"}, {"columns", c.columns}, {"rows", c.rows}, {"frameCount", c.frameCount},
                                {"framesPerSecond", 12}, {"loop", c.loop}}}}}}}});
        // Half a frame of slack keeps the count off the edges between sheet frames.
        t.frames(1, 0.5f / 60.0f);
        t.frames(c.framesIn);
        Entity& flag = t.entity("flag");
        EXPECT_EQ(flag.getComponent<SpriteSheetAnimator>()->frame(), c.frame);
        const MeshRenderer& renderer = *flag.getComponent<MeshRenderer>();
        ASSERT_TRUE(renderer.hasOwnMaterial());
        const glm::vec2 offset = renderer.drawnMaterial().textureOffset("_MainTex");
        EXPECT_NEAR(offset.x, c.offset.x, 1e-5f);
        EXPECT_NEAR(offset.y, c.offset.y, 1e-5f);
        EXPECT_EQ(renderer.drawnMaterial().textureScale("_MainTex"), glm::vec2(1.0f / c.columns, 1.0f / c.rows));
        EXPECT_EQ(renderer.sharedMaterial().textureOffset("_MainTex"), glm::vec2(0.0f)) << "the shared material keeps its look";
    }
}

} // namespace
} // namespace tf::test
