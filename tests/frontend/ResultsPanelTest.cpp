// Tests of the results panel: money, experience, records, badge and buttons.
#include "ResultsFixture.h"

#include "frontend/ResultsFigures.h"
#include "battlefield/StoreKeys.h"
#include "frontend/nowLoading.h"
#include "platform/ads/NoAdvertising.h"
#include "platform/core/Entity.h"
#include "platform/store/SettingsStore.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

SettingsStore& storeOf(ResultsBoard& b) { return b.rt().service<SettingsStore>(); }

// A record of one second: no win is ever faster, so no best-time bonus muddles the figures.
void holdUnbeatableRecord(ResultsBoard& b, int level = 3) {
    // The default level 3 and the fixed campaign 1 match conquest-One-03, the scene load() uses by
    // default. For another scene the record would sit under a key the panel doesn't look at, and
    // the bonus would come back.
    const std::string name = keys::userRecord(level, 1);
    write(storeOf(b), StoreKey<float>{name}, 1.0f);
}

struct BandCase {
    float seconds;
    int minExperience;
    int maxExperience;
    float money; // base money 0
    const char* duration;
};

TEST(Results, DurationPicksTheBandOfExperienceAndMoney) {
    // The upper limits belong to the faster band: 60 s still pays 220 and 60.2 s pays 100; 150 s
    // pays 100 and 150.5 s nothing. The time shown is rounded up to whole seconds, so 60.2 reads
    // 01 : 01, and minutes run past 59 without turning into hours, so 6000 s reads 100 : 00.
    const BandCase cases[] = {
        {45.0f, 600, 799, 220.0f, "00 : 45"},  {60.0f, 600, 799, 220.0f, "01 : 00"},
        {60.2f, 300, 599, 100.0f, "01 : 01"},  {150.0f, 300, 599, 100.0f, "02 : 30"},
        {150.5f, 100, 249, 0.0f, "02 : 31"},   {6000.0f, 100, 249, 0.0f, "100 : 00"},
    };
    for (const BandCase& c : cases) {
        ResultsBoard b;
        b.load();
        holdUnbeatableRecord(b);
        b.decide("WIN", c.seconds);
        const winPlane& panel = b.panel();
        EXPECT_GE(panel.experienceGained, c.minExperience) << c.seconds;
        EXPECT_LE(panel.experienceGained, c.maxExperience) << c.seconds;
        EXPECT_FLOAT_EQ(panel.moneyCollected, c.money) << c.seconds;
        EXPECT_EQ(b.text("Duration"), c.duration) << c.seconds;
        EXPECT_EQ(b.text("Title"), "You Win");
        EXPECT_EQ(b.text("Experience"), std::to_string(panel.experienceGained));
        // The store starts without totals, so what is stored equals what this battle earned.
        EXPECT_EQ(read(storeOf(b), keys::userExperience), panel.experienceGained) << c.seconds;
        EXPECT_EQ(read(storeOf(b), keys::userMoney), static_cast<int>(c.money)) << c.seconds;
    }
}

struct MoneyCase {
    const char* name;
    float seconds;
    Tallies tallies;
    float minMoney;
    float maxMoney;
};

TEST(Results, MoneyIsWorkedOutFromTheTalliesAndKeptInBounds) {
    // The first case is exact: 11 - 3 + 60 - 15 + 18 = 71, doubled to 142, plus 220 for the fast
    // band makes 362. The other two run out of bounds and get a random amount within a range
    // instead: 10 to 69 at the bottom, and 906 to 975 at the top, which the fast band raises to
    // 1126 to 1195.
    const MoneyCase cases[] = {
        {"mixed tallies, fast", 30.0f, {.unitDestroyed = 10, .unitLost = 3, .baseCaptured = 2, .baseLost = 1, .successfullRetreat = 1},
         2.0f * (11.0f - 3.0f + 60.0f - 15.0f + 18.0f) + 220.0f, 2.0f * (11.0f - 3.0f + 60.0f - 15.0f + 18.0f) + 220.0f},
        {"a heavy loss of units, slow", 200.0f, {.unitLost = 600}, 10.0f, 69.0f},
        {"a rout, fast", 40.0f, {.unitDestroyed = 600}, 1126.0f, 1195.0f},
    };
    for (const MoneyCase& c : cases) {
        ResultsBoard b;
        b.load();
        holdUnbeatableRecord(b);
        b.decide("WIN", c.seconds, c.tallies);
        EXPECT_GE(b.panel().moneyCollected, c.minMoney) << c.name;
        EXPECT_LE(b.panel().moneyCollected, c.maxMoney) << c.name;
        EXPECT_EQ(b.text("Money"), moneyText(b.panel().moneyCollected)) << c.name;
    }
    // Whole amounts are shown without a decimal part.
    EXPECT_EQ(moneyText(264.0f), "264");
    EXPECT_EQ(moneyText(235.4f), "235.4");
}

struct RecordCase {
    const char* name;
    float stored; // 0: no record yet
    float kept;
    bool bonus;
};

TEST(Results, OnlyAFasterWinSetsTheRecordAndEarnsItsBonus) {
    // A win in 45 s earns 220 money and 600 to 799 experience. A new record adds 100 to 199 money
    // and 50 to 199 experience, hence the ranges 320 to 419 and 650 to 998 below. Matching the
    // record exactly is not enough.
    const RecordCase cases[] = {
        {"first win", 0.0f, 45.0f, true},
        {"faster than the record", 50.0f, 45.0f, true},
        {"as fast as the record", 45.0f, 45.0f, false},
        {"slower than the record", 30.0f, 30.0f, false},
    };
    const std::string record = keys::userRecord(3, 1);
    for (const RecordCase& c : cases) {
        ResultsBoard b;
        b.load("conquest-One-03");
        // For the first win the key is left out altogether rather than written as zero.
        if (c.stored > 0.0f) write(storeOf(b), StoreKey<float>{record}, c.stored);
        b.decide("WIN", 45.0f);
        EXPECT_FLOAT_EQ(read(storeOf(b), StoreKey<float>{record}), c.kept) << c.name;
        const float money = b.panel().moneyCollected;
        const int experience = b.panel().experienceGained;
        if (c.bonus) {
            EXPECT_TRUE(money >= 320.0f && money <= 419.0f) << c.name << " " << money;
            EXPECT_TRUE(experience >= 650 && experience <= 998) << c.name << " " << experience;
        } else {
            EXPECT_FLOAT_EQ(money, 220.0f) << c.name;
            EXPECT_TRUE(experience >= 600 && experience <= 799) << c.name << " " << experience;
        }
    }
}

struct ReachCase {
    const char* scene;
    int campaign;
    int before;
    int after;
    const char* logLine; // empty: none
};

TEST(Results, AWinRaisesTheReachedLevelOfItsCampaignUpToTen) {
    // A win stores the level after the one played, at most 10, and never lowers what is there.
    // Level 12 would give 13 and is held at 10; level 4 raises 4 to 5 but leaves 7 alone. A name
    // without a number or campaign counts as level 1 of campaign 1, so endless stores 2 and logs
    // nothing.
    const ReachCase cases[] = {
        {"conquest-One-12", 1, 0, 10, "currentCampaignID is: 1"},
        {"conquest-One-04", 1, 7, 7, "currentCampaignID is: 1"},
        {"conquest-One-04", 1, 4, 5, "currentCampaignID is: 1"},
        {"conquest-Two-10", 2, 10, 10, "currentCampaignID is: 2"},
        {"endless", 1, 0, 2, ""},
    };
    for (const ReachCase& c : cases) {
        ResultsBoard b;
        b.load(c.scene);
        const std::string reached = keys::playerLevelForCampaign(c.campaign);
        if (c.before > 0) write(storeOf(b), StoreKey<std::int32_t>{reached}, c.before);
        b.decide("WIN", 80.0f);
        EXPECT_EQ(read(storeOf(b), StoreKey<std::int32_t>{reached}), c.after) << c.scene;
        const bool logged = b.rt().log().contains("currentCampaignID is: ");
        EXPECT_EQ(logged, *c.logLine != '\0') << c.scene;
        // The exact line is checked only if one was logged; the check above already settles
        // whether there should be one.
        EXPECT_TRUE(!logged || b.rt().log().contains(c.logLine)) << c.scene;
    }
    // The digits of the name are joined into one number, so c1o2 gives 12, and a name without
    // digits gives 1.
    EXPECT_EQ(winPlane::convertToInt("endless-01"), 1);
    EXPECT_EQ(winPlane::convertToInt("menu"), 1);
    EXPECT_EQ(winPlane::convertToInt("c1o2"), 12);
}

TEST(Results, TheEndlessLevelKeepsItsOwnBestTimeAndOpensNoCampaignLevel) {
    ResultsBoard b;
    b.load("endless-01");
    b.decide("WIN", 80.0f);
    SettingsStore& store = storeOf(b);
    EXPECT_FLOAT_EQ(read(store, keys::endlessBestTime), 80.0f);
    EXPECT_FALSE(store.hasKey(keys::userRecord(1, 1)));
    EXPECT_FALSE(store.hasKey(keys::playerLevelForCampaign(1)));
    EXPECT_TRUE(b.panel().experienceGained >= 350 && b.panel().experienceGained <= 798); // with the record's bonus
}

TEST(Results, AGoldTimeWinLandsTheBadgeWithItsBonus) {
    ResultsBoard b;
    b.load();
    holdUnbeatableRecord(b);
    // This scene has no levelGoldTime component, so the test stores the time itself. It has to be
    // there before decide(), and 45 s beats the 50 s.
    write(storeOf(b), keys::tmpLevelGoldTime, 50);
    b.decide("WIN", 45.0f);
    b.frames(60); // the badge takes 0.8 s
    const winPlane& panel = b.panel();
    // With the record held, only the gold bonus comes on top of the 45 s figures: 200 to 399 money
    // on 220, and 150 to 299 experience on 600 to 799.
    EXPECT_TRUE(panel.moneyCollected >= 420.0f && panel.moneyCollected <= 619.0f) << panel.moneyCollected;
    EXPECT_TRUE(panel.experienceGained >= 750 && panel.experienceGained <= 1098) << panel.experienceGained;
    Entity& badge = b.entity("Badge");
    EXPECT_TRUE(badge.activeSelf());
    EXPECT_TRUE(panel.animateOnce);
    EXPECT_NEAR(badge.transform().localScale().x, 0.2f, 1e-4f);
    EXPECT_NEAR(badge.transform().localScale().z, 0.4f, 1e-4f);
    // The lookup serves as an existence check: the burst must have been spawned when the badge
    // landed.
    EXPECT_NO_THROW(b.entity("Burst"));
}

TEST(Results, ALossStoresItsExperienceAndTalliesButNoRecordOrLevel) {
    ResultsBoard b;
    b.load("conquest-One-03");
    b.decide("LOSE", 100.0f, {.unitDestroyed = 4, .unitLost = 30, .baseLost = 2});
    const winPlane& panel = b.panel();
    EXPECT_EQ(b.text("Title"), "You Have Been Defeated !!");
    EXPECT_FALSE(b.entity("__nextLevel").activeSelf());
    EXPECT_EQ(b.entity("__reloadLevel").transform().localPosition(), glm::vec3(6.145f, 0.0f, -4.35f));
    EXPECT_FLOAT_EQ(panel.moneyCollected, 0.0f);
    EXPECT_EQ(b.text("Money"), "0");
    EXPECT_TRUE(panel.experienceGained >= 10 && panel.experienceGained <= 99) << panel.experienceGained;

    SettingsStore& store = storeOf(b);
    EXPECT_EQ(read(store, keys::userExperience), panel.experienceGained);
    EXPECT_EQ(read(store, keys::userMoney), 0);
    EXPECT_FALSE(store.hasKey(std::string(keys::totalGameplayTime.name))); // the referee's to count
    EXPECT_EQ(read(store, keys::totalUnitDestroyed), 4);
    EXPECT_EQ(read(store, keys::totalUnitLost), 30);
    EXPECT_EQ(read(store, keys::totalLostBase), 2);
    EXPECT_FALSE(store.hasKey(keys::userRecord(3, 1)));
    EXPECT_FALSE(store.hasKey(keys::playerLevelForCampaign(1)));
    EXPECT_EQ(b.text("Rank"), "Soldier [lvl 0]");
    EXPECT_EQ(b.text("TotalExperience"), std::to_string(panel.experienceGained));
}

TEST(Results, SavingAddsToWhatEarlierBattlesStored) {
    ResultsBoard b;
    b.load();
    holdUnbeatableRecord(b);
    SettingsStore& store = storeOf(b);
    // 3900 lies just below the first rank step at 4000. A 45 s win adds 600 to 799, so the total
    // lands between 4500 and 4699, and the rank shown must come from the new total, not the old
    // one.
    write(store, keys::userExperience, 3900);
    write(store, keys::userMoney, 50);
    write(store, keys::totalUnitLost, 7);
    b.decide("WIN", 45.0f, {.unitLost = 5});
    const int total = 3900 + b.panel().experienceGained;
    EXPECT_EQ(read(store, keys::userExperience), total);
    EXPECT_EQ(read(store, keys::userMoney), 50 + static_cast<int>(b.panel().moneyCollected));
    EXPECT_EQ(read(store, keys::totalUnitLost), 12);
    EXPECT_EQ(read(store, keys::rankIndex), 1);
    EXPECT_EQ(b.text("Rank"), "Private [lvl 1]");
    EXPECT_EQ(b.text("TotalExperience"), std::to_string(total));
}

// Showing the results again must not add the battle to the store a second time.
TEST(Results, ShowingTheResultsAgainStoresNothingAndKeepsTheFigures) {
    ResultsBoard b;
    b.load();
    // No record was stored beforehand, so these figures include the random best-time bonus, and
    // working them out a second time would very likely change them.
    b.decide("WIN", 45.0f, {.unitDestroyed = 12, .baseCaptured = 3, .successfullRetreat = 2});
    SettingsStore& store = storeOf(b);
    const std::vector<SettingsStore::Entry> stored = store.entries();
    const int experience = b.panel().experienceGained;
    const float money = b.panel().moneyCollected;
    const std::string moneyShown = b.text("Money");

    b.key("w");
    b.key("w");
    const std::vector<SettingsStore::Entry> after = store.entries();
    // An assertion rather than an expectation, since the loop below indexes both lists by the same
    // count.
    ASSERT_EQ(after.size(), stored.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].key, stored[i].key);
        EXPECT_EQ(after[i].value, stored[i].value) << stored[i].key;
    }
    EXPECT_EQ(b.panel().experienceGained, experience);
    EXPECT_FLOAT_EQ(b.panel().moneyCollected, money);
    EXPECT_EQ(b.text("Money"), moneyShown);
    EXPECT_TRUE(b.entity("Holder").activeSelf());
}

TEST(Results, TheWKeyEndsTheBattleAndStoresItOnce) {
    ResultsBoard b;
    b.load();
    b.key("w");
    EXPECT_TRUE(b.rt().shared<gameManager>().GameIsFinished);
    EXPECT_EQ(b.text("Title"), "You Have Been Defeated !!"); // no verdict yet reads as a loss
    const int experience = read(storeOf(b), keys::userExperience);
    EXPECT_TRUE(experience >= 10 && experience <= 99) << experience;
    // The second press shows the results again. The experience must stay as it was, although a
    // fresh draw from 10 to 99 would usually differ.
    b.key("w");
    EXPECT_EQ(read(storeOf(b), keys::userExperience), experience);
    EXPECT_FALSE(b.entity("__nextLevel").activeSelf()); // still a lost battle
    EXPECT_TRUE(b.entity("__backToMenu").activeSelf());
}

TEST(Results, TheRefereesVerdictBringsThePanelIn) {
    ResultsBoard b;
    b.load("conquest-One-03", true); // no opponent on the board: won at the first count
    EXPECT_TRUE(b.rt().shared<winPlane>().isActiveToSlideIn);
    b.frames(75);
    EXPECT_EQ(b.text("Title"), "You Win");
    EXPECT_EQ(b.text("Duration"), "00 : 01"); // the time of the verdict, in the first frame
    EXPECT_GT(read(storeOf(b), keys::userExperience), 0);
}

TEST(Results, HiddenUntilTheVerdictThenFadedInWithItsContents) {
    ResultsBoard b;
    b.load();
    // Until the verdict the panel waits 25 units to the left of where it is shown; the check after
    // decide() expects it at x = 0.
    EXPECT_EQ(b.entity("Panel").transform().position(), glm::vec3(-25.0f, 5.0f, 0.0f));
    EXPECT_FALSE(b.entity("Holder").activeSelf());
    EXPECT_FALSE(b.entity("Title").activeSelf());
    EXPECT_FALSE(b.entity("Badge").activeSelf());
    b.tap("__reloadLevel"); // nothing can be hit yet
    EXPECT_FALSE(b.panel().loadTapFlag);

    b.decide("WIN", 45.0f);
    EXPECT_EQ(b.entity("Panel").transform().position(), glm::vec3(0.0f, 5.0f, 0.0f));
    EXPECT_TRUE(b.entity("Title").activeSelf());
    // The panel's y scale is 0.001, so a local height of 1000 puts the contents just 1 unit above
    // the panel.
    EXPECT_FLOAT_EQ(b.entity("Holder").transform().localPosition().y, 1000.0f);
    EXPECT_FALSE(b.entity("Badge").activeSelf()); // no gold time stored
    EXPECT_TRUE(b.rt().shared<gameManager>().GameIsFinished);
}

TEST(Results, TheReplayButtonReloadsTheLevelAfterAnAdvertisement) {
    ResultsBoard b;
    b.load();
    b.decide("WIN", 45.0f);
    b.frames(1); // colliders follow the contents at the next physics step
    b.tap("__reloadLevel");
    ASSERT_TRUE(b.panel().loadTapFlag);
    EXPECT_EQ(b.entity("__reloadLevel").transform().localScale(), glm::vec3(3.75f, 0.001f, 1.55f));
    EXPECT_TRUE(b.rt().shared<nowLoading>().canFade);
    // The cast to a reference throws if another advertising service is installed, which fails the
    // test instead of reading a wrong counter.
    const auto& ads = dynamic_cast<const NoAdvertising&>(b.rt().service<Advertising>());
    const int before = ads.fullScreenRequests();
    // The advertisement and the reload come only after a delay: nothing may be requested in the
    // first 80 frames after the tap, and exactly one request by frame 95, about 1.6 s in.
    b.frames(80);
    EXPECT_EQ(ads.fullScreenRequests(), before);
    b.frames(15);
    EXPECT_EQ(ads.fullScreenRequests(), before + 1);
    EXPECT_FALSE(b.panel().loadTapFlag); // a fresh panel
    EXPECT_EQ(b.rt().scenes().currentScene(), "conquest-One-03");
}

TEST(Results, TheNextAndMenuButtonsLeadToTheCampaignLevels) {
    for (const char* name : {"__nextLevel", "__backToMenu"}) {
        ResultsBoard b;
        b.load();
        // It has to be a win, because a loss hides the next button and leaves nothing to tap.
        b.decide("WIN", 45.0f);
        b.frames(1);
        b.tap(name);
        b.frames(95);
        // Both buttons lead to the scene that the fixture names as campaignMenuToLoad.
        EXPECT_EQ(b.rt().scenes().currentScene(), "campaign-levels") << name;
    }
}

} // namespace
} // namespace tf::test
