// Tests of the rank and the experience bar.
#include "opponents/gameManager.h"
#include "battlefield/StoreKeys.h"
#include "frontend/rankManager.h"
#include "frontend/xpBarScaler.h"
#include "platform/core/Transform.h"
#include "platform/store/SettingsStore.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

struct RankCase {
    std::int32_t exp;
    int index;
    const char* label;
};

TEST(Rank, ExperienceGivesRankAndLabelTogether) {
    // The cases fit one rank for each full 4000 points, held at 5: 15999 is still rank 3, 16000 is
    // rank 4, and 1000000 stays at rank 5. Both sides of a limit are listed to catch an
    // off-by-one.
    const RankCase cases[] = {
        {0, 0, "Soldier [lvl 0]"},        {3999, 0, "Soldier [lvl 0]"},    {4000, 1, "Private [lvl 1]"},
        {8000, 2, "Lieutenant [lvl 2]"},  {15999, 3, "Captain [lvl 3]"},   {16000, 4, "Colonel [lvl 4]"},
        {20000, 5, "General [lvl 5]"},    {1000000, 5, "General [lvl 5]"},
    };
    for (const RankCase& c : cases) {
        TestRuntime t;
        SettingsStore& store = t->service<SettingsStore>();
        rankManager::updateRankState(store, c.exp);
        EXPECT_EQ(read(store, keys::rankIndex), c.index) << c.exp;
        EXPECT_EQ(read(store, keys::currentRank), c.label) << c.exp;
    }
}

TEST(Rank, NegativeExperienceStoresNothing) {
    TestRuntime t;
    SettingsStore& store = t->service<SettingsStore>();
    // A valid call goes first, so that the unchanged rank 3 shows the negative call wrote nothing,
    // not even a default.
    rankManager::updateRankState(store, 12000);
    rankManager::updateRankState(store, -1);
    EXPECT_EQ(read(store, keys::rankIndex), 3);
    EXPECT_EQ(read(store, keys::currentRank), "Captain [lvl 3]");
}

struct BarCase {
    float xp;
    float barPosition;
    float barScale;
    float arrowPosition;
};

TEST(Rank, BarStretchesWithExperienceUpToTheTopRank) {
    // The scale is the experience divided by 2000 and capped at 10: 10000 gives 5, 19995 gives
    // 9.9975, and 30000 gives 10 instead of 15. The bar's position moves from -4.3 up to 0 and
    // stops there.
    const BarCase cases[] = {
        {0.0f, -4.3f, 0.0f, -4.3f},
        {10000.0f, -2.14946f, 5.0f, -0.21837f},
        {19995.0f, 0.0f, 9.9975f, 3.86122f},
        {30000.0f, 0.0f, 10.0f, 3.9f},
    };
    for (const BarCase& c : cases) {
        const XpBarDepths d = xpBarDepths(c.xp);
        EXPECT_NEAR(d.barPosition, c.barPosition, 1e-4f) << c.xp;
        EXPECT_NEAR(d.barScale, c.barScale, 1e-4f) << c.xp;
        EXPECT_NEAR(d.arrowPosition, c.arrowPosition, 1e-4f) << c.xp;
    }
}

// A bar with its arrow, optionally in a conquest level (marked by its graph holder).
Json barScene(bool conquest) {
    Json scene = Json::parse(R"({"entities": [
        {"name": "Bar", "transform": {"position": [1, 2, 7], "scale": [3, 4, 1]},
         "components": [{"type": "xpBarScaler", "arrowObject": "Arrow"}]},
        {"name": "Arrow", "transform": {"position": [5, 6, 0]}}]})");
    if (conquest) scene["entities"].push_back(Json::parse(R"({"name": "___SceneGraph"})"));
    return scene;
}

TEST(Rank, BarShowsTheStoredExperienceOnItsDepthAxisOnly) {
    TestRuntime t;
    write(t->service<SettingsStore>(), keys::userExperience, 10000);
    t.loadInline(barScene(false));
    t.frames(1);
    // The authored x, y and scale values differ from one another and from the usual defaults, so a
    // coordinate overwritten by mistake would show up.
    const Transform& bar = t.entity("Bar").transform();
    EXPECT_NEAR(bar.localPosition().z, -2.14946f, 1e-4f);
    EXPECT_FLOAT_EQ(bar.localPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(bar.localPosition().y, 2.0f);
    EXPECT_FLOAT_EQ(bar.localScale().z, 5.0f);
    EXPECT_FLOAT_EQ(bar.localScale().x, 3.0f);
    EXPECT_NEAR(t.entity("Arrow").transform().localPosition().z, -0.21837f, 1e-4f);
    EXPECT_FLOAT_EQ(t.entity("Arrow").transform().localPosition().x, 5.0f);
}

TEST(Rank, BarReadsAgainHalfASecondAfterTheVerdictOnlyInABattle) {
    for (bool conquest : {true, false}) {
        TestRuntime t;
        SettingsStore& store = t->service<SettingsStore>();
        write(store, keys::userExperience, 2000);
        t.loadInline(barScene(conquest));
        t.frames(1);
        t->shared<gameManager>().GameIsFinished = true;
        // Changed after the first read, so that bar.xp tells which of the two values was read
        // last.
        write(store, keys::userExperience, 9000);
        // At 1/60 s a frame, 20 frames are about 0.33 s, short of the half second; the next 20
        // bring it to about 0.67 s, past it.
        t.frames(20);
        const xpBarScaler& bar = *t.entity("Bar").getComponent<xpBarScaler>();
        EXPECT_EQ(bar.xp, 2000.0f) << "read before half a second, conquest " << conquest;
        t.frames(20);
        EXPECT_EQ(bar.xp, conquest ? 9000.0f : 2000.0f) << "conquest " << conquest;
        // fetchPrefs ends up set only in the run that read the store again.
        EXPECT_EQ(bar.fetchPrefs, conquest);
    }
}

} // namespace
} // namespace tf::test
