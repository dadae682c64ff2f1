// Balance of the shipped levels: the bot wins them and an idle player loses them.
#include "content/BoardChecks.h"

#include "opponents/gameManager.h"
#include "battlefield/StoreKeys.h"
#include "opponents/Autoplayer.h"
#include "platform/input/Input.h"
#include "platform/store/SettingsStore.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tf::test {
namespace {

constexpr double kLongestMatch = 20.0 * 60.0; // level seconds
constexpr int kSeeds = 5;
constexpr float kFrame = 1.0f / 30.0f;

// Plays until the verdict, or until the match is out of time.
void playOut(TestRuntime& t) {
    const gameManager::Statics& match = t->shared<gameManager>();
    // Frames are counted too: an overlay that stops the clock must not hold the test forever.
    const long long lastFrame = static_cast<long long>(2.0 * kLongestMatch / kFrame);
    while (!match.GameIsFinished && t->time().levelTime() < kLongestMatch && t->time().frameCount() < lastFrame)
        t->runFrame(kFrame);
}

struct Outcome {
    bool finished = false;
    std::string verdict;
    double seconds = 0.0;
};

// The idle player only turns the how-to-play pages, which hold the game still.
Outcome play(const std::string& scene, std::uint64_t seed, bool givesOrders) {
    TestRuntime t(TWOFRONTS_ASSETS_DIR, seed);
    t->scenes().loadNow(scene, false);
    t->service<Input>().addSource(std::make_unique<Autoplayer>(t.rt(), givesOrders));
    playOut(t);
    const gameManager::Statics& match = t->shared<gameManager>();
    return {match.GameIsFinished, match.winOrLose, t->time().levelTime()};
}

class LevelBalance : public ::testing::TestWithParam<std::string> {};

TEST_P(LevelBalance, TheBotWinsMostSeedsInTime) {
    int wins = 0;
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
        const Outcome outcome = play(GetParam(), seed, true);
        SCOPED_TRACE("seed " + std::to_string(seed));
        wins += outcome.finished && outcome.verdict == "WIN";
        RecordProperty("seed" + std::to_string(seed), outcome.verdict + " after " + std::to_string(outcome.seconds) + " s");
    }
    EXPECT_GT(wins, kSeeds / 2) << GetParam();
}

TEST_P(LevelBalance, APlayerWhoDoesNothingLoses) {
    const Outcome outcome = play(GetParam(), 1, false);
    EXPECT_TRUE(outcome.finished) << GetParam();
    EXPECT_EQ(outcome.verdict, "LOSE") << GetParam();
}

TEST(WholeMatch, TheFirstLevelPlayedByTheBotEndsInAWinThatIsStored) {
    TestRuntime t(TWOFRONTS_ASSETS_DIR, 1);
    t->scenes().loadNow("conquest-One-01", false);
    t->service<Input>().addSource(std::make_unique<Autoplayer>(t.rt()));
    playOut(t);
    ASSERT_TRUE(t->shared<gameManager>().GameIsFinished);
    ASSERT_EQ(t->shared<gameManager>().winOrLose, "WIN");
    const int captured = t->shared<gameManager>().baseCaptured;
    t.frames(10 * 30, kFrame); // the panel comes in and pays out

    const SettingsStore& store = t->service<SettingsStore>();
    EXPECT_EQ(store.getInt(keys::playerLevelForCampaign(1)), 2); // the second level opens
    EXPECT_GT(store.getFloat(keys::userRecord(1, 1)), 0.0f);
    EXPECT_GT(read(store, keys::userExperience), 0);
    EXPECT_GT(read(store, keys::userMoney), 0);
    EXPECT_EQ(read(store, keys::totalCapturedBase), captured);
    EXPECT_GT(read(store, keys::totalGameplayTime), 0.0f);
}

TEST(WholeMatch, TheBotPlaysTheFirstCampaignThroughAsLevelsOpen) {
    TestRuntime t(TWOFRONTS_ASSETS_DIR, 2);
    t->scenes().loadNow("conquest-One-01", false);
    t->service<Input>().addSource(std::make_unique<Autoplayer>(t.rt()));
    const SettingsStore& store = t->service<SettingsStore>();
    const long long lastFrame = static_cast<long long>(10 * kLongestMatch / kFrame);
    while (store.getFloat(keys::userRecord(10, 1)) <= 0.0f && t->time().frameCount() < lastFrame) t->runFrame(kFrame);
    for (int level = 1; level <= 10; ++level) EXPECT_GT(store.getFloat(keys::userRecord(level, 1)), 0.0f) << level;
    EXPECT_EQ(store.getInt(keys::playerLevelForCampaign(1)), 10);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelBalance, ::testing::ValuesIn(conquestScenes()), sceneTestName);

} // namespace
} // namespace tf::test
