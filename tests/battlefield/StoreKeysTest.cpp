// Tests of the store keys: their types, defaults and stored names.
#include "battlefield/StoreKeys.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

struct SceneCase {
    const char* scene;
    int level;
    int campaign;
};

TEST(StoreKeys, SceneNamesGiveLevelAndCampaign) {
    const SceneCase cases[] = {
        {"endless-01", 1, 1},       {"conquest-One-01", 1, 1}, {"conquest-Two-07", 7, 2},
        {"conquest-Two-10", 10, 2}, {"lvl1-part2", 12, 1},     {"Two", 0, 2},
        {"title", 0, 1},            {"two-03", 3, 1},
    };
    for (const SceneCase& c : cases) {
        const ConquestLevel got = conquestLevelOf(c.scene);
        EXPECT_EQ(got.level, c.level) << c.scene;
        EXPECT_EQ(got.campaign, c.campaign) << c.scene;
    }
}

TEST(StoreKeys, BuiltKeysUsePlainDecimalNumbers) {
    EXPECT_EQ(keys::userRecord(1, 1), "userRecord_Level_1_Campaign_1");
    EXPECT_EQ(keys::userRecord(10, 2), "userRecord_Level_10_Campaign_2");
    EXPECT_EQ(keys::playerLevelForCampaign(2), "playerLevelForCampaign_2");
    EXPECT_EQ(keys::savedLevel(15), "SavedLevel15");
    EXPECT_EQ(keys::levelLock(4, 20), "scene4:20");
    const ConquestLevel endless = conquestLevelOf("endless-01");
    EXPECT_EQ(keys::userRecord(endless.level, endless.campaign), "userRecord_Level_1_Campaign_1");
}

struct LevelCase {
    const char* level;
    const char* other;
    bool above;
};

TEST(StoreKeys, LevelsCompareAsNumbers) {
    const LevelCase cases[] = {
        {"10", "9", true}, {"9", "10", false}, {"3", "3", false},  {"2", "1", true},
        {"1", "", true},   {"", "1", false},   {"x", "0", false}, {"-2", "-3", true},
    };
    for (const LevelCase& c : cases)
        EXPECT_EQ(levelIsAbove(c.level, c.other), c.above) << c.level << " vs " << c.other;
    EXPECT_EQ(parseLevel("2147483647"), 2147483647);
    EXPECT_EQ(parseLevel("2147483648"), 0);
    EXPECT_EQ(parseLevel("7a"), 0);
}

TEST(StoreKeys, FreshStoreReadsDefaultsAndKeepsTypes) {
    TestRuntime t;
    SettingsStore& store = t->service<SettingsStore>();
    EXPECT_EQ(read(store, keys::userExperience), 0);
    EXPECT_EQ(read(store, keys::currentRank), "");
    EXPECT_EQ(read(store, keys::TarvikUnlockedLevel), "");
    EXPECT_EQ(read(store, keys::totalGameplayTime), 0.0f);

    write(store, keys::totalGameplayTime, 12.5f);
    write(store, keys::currentRank, "Captain [lvl 3]");
    EXPECT_EQ(store.getFloat(std::string(keys::totalGameplayTime.name)), 12.5f);
    EXPECT_EQ(read(store, keys::currentRank), "Captain [lvl 3]");
}

} // namespace
} // namespace tf::test
