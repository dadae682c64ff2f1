// Tests of the conquest menu: rank, experience and its entries.
#include "battlefield/StoreKeys.h"
#include "platform/core/Entity.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/widgets/UiText.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <optional>

namespace tf::test {
namespace {

struct CardCase {
    std::int32_t experience;
    std::optional<std::string> storedRank;
    const char* rankShown;
    const char* experienceShown;
};

TEST(ConquestMenu, ShowsTheStoredRankOrTheOneTheExperienceNames) {
    const CardCase cases[] = {
        {0, std::nullopt, "Soldier [lvl 0]", "0 XP"},
        {9000, std::nullopt, "Lieutenant [lvl 2]", "9000 XP"},
        {9000, "Captain [lvl 3]", "Captain [lvl 3]", "9000 XP"},
    };
    for (const CardCase& c : cases) {
        TestRuntime t;
        SettingsStore& store = t->service<SettingsStore>();
        write(store, keys::userExperience, c.experience);
        if (c.storedRank) write(store, keys::currentRank, *c.storedRank);
        t->scenes().loadNow("conquest-menu", false);
        EXPECT_EQ(t.entity("Rank").getComponent<UiText>()->text, c.rankShown);
        EXPECT_EQ(t.entity("Experience").getComponent<UiText>()->text, c.experienceShown);
    }
}

} // namespace
} // namespace tf::test
