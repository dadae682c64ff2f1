// Balance of the shipped levels at the game's own 60 frames a second: the bot wins most seeds and
// earns the gold badge about half the time, an idle player always loses, and the endless level
// is won only once its waves have come.
#include "content/BoardChecks.h"

#include "battlefield/StoreKeys.h"
#include "opponents/Autoplayer.h"
#include "opponents/endlessManager.h"
#include "opponents/gameManager.h"
#include "platform/input/Input.h"
#include "platform/store/SettingsStore.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace tf::test {
namespace {

constexpr double kLongestMatch = 20.0 * 60.0; // level seconds
constexpr int kSeeds = 10;
constexpr float kFrame = 1.0f / 60.0f; // as the game runs

// Plays until the verdict, or until the match is out of time.
void playOut(TestRuntime& t) {
    // A reference, not a copy, so the loop sees the verdict as soon as the running game sets it.
    const gameManager::Statics& match = t->shared<gameManager>();
    // Frames are counted too: an overlay that stops the clock must not hold the test forever.
    const long long lastFrame = static_cast<long long>(2.0 * kLongestMatch / kFrame);
    // The frame limit is twice the longest match, 2 * 1200 s at 30 frames a second, or about
    // 72,000 frames.
    while (!match.GameIsFinished && t->time().levelTime() < kLongestMatch && t->time().frameCount() < lastFrame)
        t->runFrame(kFrame);
}

struct Outcome {
    bool finished = false;
    std::string verdict;
    int seconds = 0;      // as the results count them: rounded up
    int goldTime = 0;     // the level's
    int wavesToCome = 0;  // on the endless counter at the end
    bool wavesCame = false;

    bool won() const { return finished && verdict == "WIN"; }
    bool gold() const { return won() && seconds <= goldTime; }
};

// The idle player only turns the how-to-play pages, which hold the game still.
Outcome play(const std::string& scene, std::uint64_t seed, bool givesOrders) {
    TestRuntime t(TWOFRONTS_ASSETS_DIR, seed);
    t->scenes().loadNow(scene, false);
    t->service<Input>().addSource(std::make_unique<Autoplayer>(t.rt(), givesOrders));
    playOut(t);
    const gameManager::Statics& match = t->shared<gameManager>();
    return {match.GameIsFinished,
            match.winOrLose,
            static_cast<int>(std::ceil(t->time().levelTime())),
            read(t->service<SettingsStore>(), keys::tmpLevelGoldTime),
            t->shared<endlessManager>().remainingWave,
            t->log().contains("created backup enemy plane ID: ")};
}

std::vector<Outcome> playSeeds(const std::string& scene, bool givesOrders) {
    std::vector<Outcome> outcomes;
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) outcomes.push_back(play(scene, seed, givesOrders));
    return outcomes;
}

std::string describe(const std::vector<Outcome>& outcomes) {
    std::ostringstream out;
    for (std::size_t i = 0; i < outcomes.size(); ++i)
        out << " seed " << i + 1 << ": " << (outcomes[i].finished ? outcomes[i].verdict : "no verdict") << " at "
            << outcomes[i].seconds << " s (gold " << outcomes[i].goldTime
            << (outcomes[i].wavesCame ? ", waves to come " + std::to_string(outcomes[i].wavesToCome) : "") << ");";
    return out.str();
}

class LevelBalance : public ::testing::TestWithParam<std::string> {};

TEST_P(LevelBalance, TheBotWinsMostSeedsAndAboutHalfItsWinsEarnTheGold) {
    const std::vector<Outcome> outcomes = playSeeds(GetParam(), true);
    RecordProperty("outcomes", describe(outcomes));
    int wins = 0, gold = 0;
    for (const Outcome& o : outcomes) {
        wins += o.won();
        gold += o.gold();
    }
    EXPECT_GT(wins, kSeeds / 2) << describe(outcomes);
    // Good play, not any win: between a quarter and three quarters of the wins.
    EXPECT_GE(4 * gold, wins) << describe(outcomes);
    EXPECT_LE(4 * gold, 3 * wins) << describe(outcomes);
}

TEST_P(LevelBalance, APlayerWhoDoesNothingLosesOnEverySeed) {
    const std::vector<Outcome> outcomes = playSeeds(GetParam(), false);
    RecordProperty("outcomes", describe(outcomes));
    for (const Outcome& o : outcomes) EXPECT_EQ(o.finished ? o.verdict : "no verdict", "LOSE") << describe(outcomes);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelBalance, ::testing::ValuesIn(conquestScenes()), sceneTestName);

TEST(EndlessBalance, WavesComeAndTheBotWinsOnlyOnceEveryWaveHasCome) {
    for (const bool givesOrders : {true, false}) {
        const std::vector<Outcome> outcomes = playSeeds(std::string(kEndlessLevel), givesOrders);
        for (const Outcome& o : outcomes) {
            EXPECT_TRUE(o.wavesCame) << describe(outcomes);
            EXPECT_TRUE(!o.won() || o.wavesToCome <= 0) << describe(outcomes);
        }
    }
}

TEST(WholeMatch, TheFirstLevelPlayedByTheBotEndsInAWinThatIsStored) {
    TestRuntime t(TWOFRONTS_ASSETS_DIR, 1);
    t->scenes().loadNow("conquest-One-01", false);
    t->service<Input>().addSource(std::make_unique<Autoplayer>(t.rt()));
    playOut(t);
    ASSERT_TRUE(t->shared<gameManager>().GameIsFinished);
    ASSERT_EQ(t->shared<gameManager>().winOrLose, "WIN");
    const int captured = t->shared<gameManager>().baseCaptured;
    const double playedFor = t->time().levelTime();
    t.frames(4 * 60, kFrame); // the panel comes in and pays out

    const SettingsStore& store = t->service<SettingsStore>();
    EXPECT_EQ(store.getInt(keys::playerLevelForCampaign(1)), 2); // the second level opens
    EXPECT_GT(store.getFloat(keys::userRecord(1, 1)), 0.0f);
    EXPECT_GT(read(store, keys::userExperience), 0);
    EXPECT_GT(read(store, keys::userMoney), 0);
    EXPECT_EQ(read(store, keys::totalCapturedBase), captured);
    // The play time is counted once: what the level took, give or take the last ten seconds.
    const double stored = read(store, keys::totalGameplayTime);
    EXPECT_GE(stored, playedFor - 10.0);
    EXPECT_LE(stored, t->time().levelTime() + 0.01);
}

TEST(WholeMatch, TheBotPlaysTheFirstCampaignThroughAsLevelsOpen) {
    TestRuntime t(TWOFRONTS_ASSETS_DIR, 2);
    t->scenes().loadNow("conquest-One-01", false);
    t->service<Input>().addSource(std::make_unique<Autoplayer>(t.rt()));
    const SettingsStore& store = t->service<SettingsStore>();
    // Room for ten matches of the longest length. The loop ends once level 10 has a record. The
    // test itself loads just the first level, so the way from level to level is left to the bot.
    const long long lastFrame = static_cast<long long>(10 * kLongestMatch / kFrame);
    while (store.getFloat(keys::userRecord(10, 1)) <= 0.0f && t->time().frameCount() < lastFrame) t->runFrame(kFrame);
    for (int level = 1; level <= 10; ++level) EXPECT_GT(store.getFloat(keys::userRecord(level, 1)), 0.0f) << level;
    // Winning the tenth level leaves the reached level at 10, with no eleventh opened.
    EXPECT_EQ(store.getInt(keys::playerLevelForCampaign(1)), 10);
}

} // namespace
} // namespace tf::test
