// Tests of the per-level gold time.
#include "battlefield/StoreKeys.h"
#include "platform/store/SettingsStore.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

TEST(LevelGoldTime, IsStoredWhenTheLevelIsCreated) {
    TestRuntime t;
    SettingsStore& store = t->service<SettingsStore>();
    write(store, keys::tmpLevelGoldTime, 300); // the last level's, replaced by this one's
    t.loadInline(Json::parse(R"({"entities": [{"name": "Gold", "components": [{"type": "levelGoldTime", "goldTime": 75}]}]})"));
    EXPECT_EQ(read(store, keys::tmpLevelGoldTime), 75);
}

} // namespace
} // namespace tf::test
