// Tests of the resampler that plays sounds at other pitches.
#include "platform/audio/Resample.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

TEST(AudioResample, SpeedScalesTheLengthAndInterpolatesBetweenFrames) {
    // Two channels: a rising ramp on the left, a falling one on the right.
    const std::vector<std::int16_t> ramp{0, 800, 100, 700, 200, 600, 300, 500};
    // At 1.5, four frames shrink to two; the second sits at position 1.5, halfway between (100,
    // 700) and (200, 600). At 0.5 the last frame has no successor, so it repeats.
    const struct {
        double speed;
        std::vector<std::int16_t> expected;
    } cases[] = {
        {1.0, ramp},
        {2.0, {0, 800, 200, 600}},
        {0.5, {0, 800, 50, 750, 100, 700, 150, 650, 200, 600, 250, 550, 300, 500, 300, 500}},
        {1.5, {0, 800, 150, 650}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        EXPECT_EQ(resampleFrames(ramp, 2, c.speed), c.expected);
    }
}

TEST(AudioResample, NothingToPlayGivesNothing) {
    const std::vector<std::int16_t> one{5, 5};
    EXPECT_TRUE(resampleFrames({}, 2, 1.0).empty());
    EXPECT_TRUE(resampleFrames(one, 2, 0.0).empty());
    EXPECT_TRUE(resampleFrames(one, 0, 1.0).empty());
    EXPECT_EQ(resampleFrames(one, 2, 0.5), (std::vector<std::int16_t>{5, 5, 5, 5}));
}

} // namespace
} // namespace tf::test
