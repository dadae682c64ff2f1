// Tests of the render settings and their presets.
#include "platform/render/RenderSettings.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

TEST(RenderSettings, PresetsSetTheirOptionsAndOtherLevelsAreKeptAsGiven) {
    RenderSettings s;
    EXPECT_EQ(s.qualityLevel(), RenderSettings::kDefaultQuality);
    // Set before the preset is chosen, so that the checks below can tell kept values from
    // overwritten ones.
    s.setBonesPerVertex(4);
    s.setVSyncCount(2);
    s.setQualityLevel(3);
    EXPECT_EQ(RenderSettings::qualityName(3), "high");
    EXPECT_EQ(s.antiAliasing(), 4);
    EXPECT_EQ(s.shadowCascades(), 4);
    EXPECT_EQ(s.shadowDistance(), 100.0f);
    // A preset leaves what it does not cover.
    EXPECT_EQ(s.bonesPerVertex(), 4);
    EXPECT_EQ(s.vSyncCount(), 2);

    s.setQualityLevel(0);
    // A distance of zero is how the lowest level turns shadows off: no cascades are fitted for it.
    EXPECT_EQ(s.shadowDistance(), 0.0f);
    EXPECT_EQ(s.textureLimit(), 1);
    s.setAntiAliasing(3); // nothing the GPU offers, kept all the same
    // No preset belongs to level 17, so the number is stored and the options stay untouched.
    s.setQualityLevel(17);
    EXPECT_EQ(s.qualityLevel(), 17);
    EXPECT_EQ(s.antiAliasing(), 3);
    EXPECT_EQ(RenderSettings::qualityName(17), "");
}

TEST(RenderSettings, ExistHeadlessAndTakeTheScenesAmbientLight) {
    TestRuntime t;
    RenderSettings& settings = t->service<RenderSettings>();
    const Color before = settings.ambientLight();
    t.loadInline(Json::parse(R"({"entities": [{"name": "plain"}]})"));
    EXPECT_EQ(settings.ambientLight(), before);
    t.loadInline(Json::parse(R"({"entities": [{"name": "sky", "components": [{"type": "SceneLighting", "ambientColor": [0.1, 0.2, 0.3]}]}]})"));
    // Three numbers are enough; alpha is filled in as 1.
    EXPECT_EQ(settings.ambientLight(), (Color{0.1f, 0.2f, 0.3f, 1.0f}));
}

} // namespace
} // namespace tf::test
