// Tests of the conquest level buttons and level selection: locks, marks and loads.
#include "frontend/ConquestLevelButton.h"
#include "frontend/MenuInput.h"
#include "battlefield/StoreKeys.h"
#include "platform/core/Entity.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/widgets/UiButton.h"
#include "platform/ui/widgets/UiText.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <optional>

namespace tf::test {
namespace {

// Pads to two digits, as the scene's entities are named: "One_09", then "One_10".
std::string buttonName(const std::string& campaign, int level) {
    return campaign + (level < 10 ? "_0" : "_") + std::to_string(level);
}

void openLevelSelection(TestRuntime& t) { t->scenes().loadNow("conquest-levels", false); }

// What a player sees of one button: whether it takes presses and which mark it shows.
void expectButton(TestRuntime& t, const std::string& name, bool open) {
    // All four signs must agree: an open button takes presses and shows its number, a closed one
    // refuses them and shows the lock.
    Entity& button = t.entity(name);
    EXPECT_EQ(button.getComponent<ConquestLevelButton>()->isOpen(), open) << name;
    EXPECT_EQ(button.getComponent<UiButton>()->interactable, open) << name;
    EXPECT_EQ(button.findChild("Lock")->activeSelf(), !open) << name;
    EXPECT_EQ(button.findChild("Number")->activeSelf(), open) << name;
}

struct ReachCase {
    const char* campaign;
    std::optional<int> stored; // the campaign's reached level, if any is stored
    int lastOpen;
};

TEST(ConquestLevelButtons, OpenUpToTheStoredLevelOfTheirCampaign) {
    // Nothing stored and a stored 1 come to the same, the first level alone. Each row also looks
    // at the other campaign, which must stay at its first level: progress in one opens nothing in
    // the other.
    const ReachCase cases[] = {
        {"One", std::nullopt, 1}, {"One", 1, 1}, {"One", 5, 5}, {"One", 10, 10}, {"Two", 5, 5},
    };
    for (const ReachCase& c : cases) {
        TestRuntime t;
        const int campaign = std::string(c.campaign) == "Two" ? 2 : 1;
        if (c.stored) t->service<SettingsStore>().setInt(keys::playerLevelForCampaign(campaign), *c.stored);
        openLevelSelection(t);
        const std::string other = campaign == 1 ? "Two" : "One";
        for (int level = 1; level <= 10; ++level) {
            expectButton(t, buttonName(c.campaign, level), level <= c.lastOpen);
            expectButton(t, buttonName(other, level), level == 1);
        }
        expectButton(t, "Endless", true);
    }
}

TEST(ConquestLevelButtons, ShowTheStoredBestTimeOrNothing) {
    TestRuntime t;
    SettingsStore& store = t->service<SettingsStore>();
    store.setInt(keys::playerLevelForCampaign(1), 5);
    store.setFloat(keys::userRecord(3, 1), 83.0f);
    store.setFloat(keys::userRecord(1, 2), 600.0f);
    openLevelSelection(t);
    const auto bestTime = [&](const std::string& button) {
        return t.entity(button).findChild("BestTime")->getComponent<UiText>()->text;
    };
    EXPECT_EQ(bestTime("One_03"), "01 : 23");
    EXPECT_EQ(bestTime("Two_01"), "10 : 00");
    EXPECT_EQ(bestTime("One_04"), "");
    EXPECT_EQ(bestTime("Two_03"), "");
    // Its dark pill shows only with a time in it.
    EXPECT_TRUE(t.entity("One_03").findChild("BestTime")->activeSelf());
    EXPECT_FALSE(t.entity("One_04").findChild("BestTime")->activeSelf());
}

TEST(ConquestLevelButtons, TheEndlessButtonShowsItsOwnRecordsNotLevelOnes) {
    TestRuntime t;
    SettingsStore& store = t->service<SettingsStore>();
    store.setFloat(keys::userRecord(1, 1), 40.0f);
    write(store, keys::endlessWavesSurvived, 4);
    openLevelSelection(t);
    EXPECT_EQ(t.entity("Endless").findChild("Hint")->getComponent<UiText>()->text, "4 waves survived");
}

TEST(ConquestLevelButtons, AClickOpensTheLevelAndALockedButtonTakesNone) {
    TestRuntime t;
    openLevelSelection(t);
    t.frames(1);
    clickNow(t, "One_02");
    throughTheVeil(t);
    EXPECT_EQ(t->scenes().currentScene(), "conquest-levels");
    const auto refused = pressNow(t, "Two_02");
    ASSERT_TRUE(refused.has_value());
    EXPECT_NE(refused->find("not interactable"), std::string::npos) << *refused;
    EXPECT_EQ(t->scenes().currentScene(), "conquest-levels");

    clickNow(t, "One_01");
    throughTheVeil(t);
    EXPECT_EQ(t->scenes().currentScene(), "conquest-One-01");
}

TEST(ConquestLevelSelection, StoresItselfAsTheSceneToComeBackTo) {
    TestRuntime t;
    // Another value goes in first, so the check shows that loading the scene overwrites it.
    write(t->service<SettingsStore>(), keys::previousLevel, std::string("title"));
    openLevelSelection(t);
    EXPECT_EQ(read(t->service<SettingsStore>(), keys::previousLevel), "conquest-levels");
}

} // namespace
} // namespace tf::test
