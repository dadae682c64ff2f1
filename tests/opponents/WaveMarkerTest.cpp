// Tests of the wave markers: the siren and the circle under the aided base.
#include "opponents/Commanders.h"

#include "opponents/sirenPlaneManager.h"
#include "opponents/waveCircleManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Template.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

// The scalar part comes first in this constructor, so this is the identity rotation.
constexpr glm::quat kNoTurn{1.0f, 0.0f, 0.0f, 0.0f};

// An entity marked for destruction counts as gone already. The handle is tested first so that a
// dead one is never followed.
bool exists(const EntityHandle& handle) { return handle.exists() && !handle->destroyPending(); }

// Both times are measured from the moment the circle appears.
struct CircleCase {
    const char* name;
    double convoyGoesAt; // seconds after the circle appears
    double circleGoneBy;
};

TEST(WaveMarkers, CircleStaysAtLeastThreeSecondsThenFollowsItsConvoy) {
    const CircleCase cases[] = {
        {"convoy lands early", 1.0, 3.1},
        {"convoy lands late", 4.0, 4.05},
    };
    for (const CircleCase& c : cases) {
        SCOPED_TRACE(c.name);
        Battle b;
        b.load(Board().extra({{"name", "Convoy"}}));
        EntityHandle circle = instantiate(b.rt(), testCircle(), {0, 0, 0}, kNoTurn);
        circle->getComponent<waveCircleManager>()->target = &b.t.entity("Convoy");
        b.seconds(c.convoyGoesAt);
        b.t.entity("Convoy").destroy();
        // Runs on to 2.95 s, just short of the three seconds. If the convoy went later than that,
        // as at 4.0, nothing is added.
        b.seconds(std::max(0.0, 2.95 - c.convoyGoesAt));
        EXPECT_TRUE(exists(circle)) << "gone before its three seconds";
        // The remaining time from the last look: 3.1 - 2.95 = 0.15 s for the early convoy, 4.05 -
        // 4.0 = 0.05 s for the late one.
        b.seconds(c.circleGoneBy - std::max(2.95, c.convoyGoesAt));
        EXPECT_FALSE(exists(circle));
    }
}

TEST(WaveMarkers, SirenSoundsOnceFlashesAndGoes) {
    Battle b;
    b.load(Board());
    b.frameTime = 0.13f; // a tenth of the flash's time unit per frame
    EntityHandle siren = instantiate(b.rt(), testSiren(), {0, 1, 0}, kNoTurn);
    const auto alpha = [&] { return siren->getComponent<MeshRenderer>()->drawnMaterial().color.a; };
    b.frames(1);
    EXPECT_TRUE(siren->getComponent<AudioSource>()->isPlaying());
    EXPECT_NEAR(alpha(), 0.1f, 1e-4f);
    // The alpha rises by 0.1 a frame to 0.4 at frame 4, falls back to 0 at frame 8 and starts
    // again, so a full flash takes eight of these frames.
    const struct {
        int frame;
        float alpha;
    } flashes[] = {{2, 0.2f}, {4, 0.4f}, {6, 0.2f}, {8, 0.0f}, {9, 0.1f}};
    int frame = 1;
    for (const auto& f : flashes) {
        // The table holds frame numbers counted from the start, so just the difference to the last
        // one is run.
        b.frames(f.frame - frame);
        frame = f.frame;
        EXPECT_NEAR(alpha(), f.alpha, 1e-4f) << "frame " << f.frame;
    }
    b.frameTime = TestRuntime::kFrame;
    // Nine frames of 0.13 s have already used 1.17 s, so this brings the siren's age to 7.4 s. The
    // next step takes it to 7.8 s, by which time it must be gone.
    b.seconds(7.4 - 9 * 0.13);
    EXPECT_TRUE(exists(siren));
    b.seconds(0.4);
    EXPECT_FALSE(exists(siren));
}

TEST(WaveMarkers, ShippedAnnouncersLoadAndPlay) {
    TestRuntime t;
    t.loadInline({{"entities", Json::array()}});
    Assets& assets = t->service<Assets>();
    const TemplateRef sirenTemplate{"templates/SirenPlane.json", assets.load<Template>("templates/SirenPlane.json")};
    const TemplateRef circleTemplate{"templates/WaveCircle.json", assets.load<Template>("templates/WaveCircle.json")};
    Entity* siren = instantiate(t.rt(), sirenTemplate, {0, 1, 0}, kNoTurn);
    Entity* circle = instantiate(t.rt(), circleTemplate, {0, 0, 0}, kNoTurn);
    t.frames(1);

    const sirenPlaneManager& announcer = *siren->getComponent<sirenPlaneManager>();
    ASSERT_TRUE(announcer.sirenSfx);
    EXPECT_GT(announcer.sirenSfx->length(), 3.0);
    // The siren plane is removed somewhere between 7.4 and 7.8 s, so a longer clip would be cut
    // off.
    EXPECT_LE(announcer.sirenSfx->length(), 7.5) << "the siren outlasts its warning";
    EXPECT_TRUE(siren->getComponent<AudioSource>()->isPlaying());
    const float flash = siren->getComponent<MeshRenderer>()->drawnMaterial().color.a;
    // After one ordinary frame the exact alpha is not worth pinning down; it just has to lie
    // within the flash's range of 0 to 0.4.
    EXPECT_TRUE(flash >= 0.0f && flash <= 0.4f) << flash;

    ASSERT_NE(circle->getComponent<waveCircleManager>(), nullptr);
    EXPECT_TRUE(circle->getComponent<MeshRenderer>()->sharedMaterial().mainTexture);
}

} // namespace
} // namespace tf::test
