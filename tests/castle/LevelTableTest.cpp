// The castle battle's level table and the lookup of the stored level.
#include "castle/EnemySpawnData.h"

#include "platform/store/SettingsStore.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <optional>

namespace tf::test {
namespace {

struct LookupCase {
    std::optional<const char*> stored; // none: no key at all
    int level;                         // 0: no row
};

TEST(LevelTable, StoredLevelFindsItsRow) {
    const LookupCase cases[] = {
        {std::nullopt, 1}, {"", 1},   {"1", 1},   {"12", 12}, {"33", 33}, {"05", 5},
        {"34", 0},         {"0", 0},  {"-3", 0},  {"x", 0},   {"7a", 0},  {" 7", 0},
        {"99999999999", 0}, {"3.5", 0},
    };
    for (const LookupCase& c : cases) {
        TestRuntime t;
        SettingsStore& store = t->service<SettingsStore>();
        if (c.stored) store.setString("TarvikCurrentLevel", *c.stored);
        const EnemySpawnData table;
        const EnemySpawnProperties* row = table.GetLevelProperties(store);
        SCOPED_TRACE(c.stored.value_or("(absent)"));
        if (c.level == 0) {
            EXPECT_EQ(row, nullptr);
            continue;
        }
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->LevelNumber, c.level);
        EXPECT_EQ(row, &table.enemySpawnList[static_cast<std::size_t>(c.level - 1)]) << "the row is shared, not copied";
    }
}

TEST(LevelTable, RowsHoldTheirWaves) {
    const EnemySpawnData table;
    ASSERT_EQ(table.enemySpawnList.size(), 33u);
    for (std::size_t i = 0; i < table.enemySpawnList.size(); ++i) {
        EXPECT_EQ(table.enemySpawnList[i].LevelNumber, static_cast<int>(i) + 1);
        EXPECT_TRUE(table.enemySpawnList[i].RandomSpawnPositions);
    }
    const EnemySpawnProperties& first = table.enemySpawnList.front();
    EXPECT_EQ(first.StartEnemyCount, 6);
    EXPECT_FLOAT_EQ(first.SpawnWait, 5.0f);
    EXPECT_EQ(first.WaveWait, 5);
    EXPECT_EQ(first.StartWait, 10);
    EXPECT_EQ(first.ExtraEnemiesPerWave, 0);
    const EnemySpawnProperties& last = table.enemySpawnList.back();
    EXPECT_EQ(last.StartEnemyCount, 8);
    EXPECT_FLOAT_EQ(last.SpawnWait, 4.0f);
    EXPECT_EQ(last.WaveWait, 3);
    EXPECT_EQ(last.StartWait, 2);
    EXPECT_EQ(last.ExtraEnemiesPerWave, 4);
    // The pressure does not only rise.
    EXPECT_EQ(table.enemySpawnList[12].StartEnemyCount, 6);
    EXPECT_EQ(table.enemySpawnList[11].StartEnemyCount, 7);
    EXPECT_EQ(table.enemySpawnList[26].ExtraEnemiesPerWave, 2);
    EXPECT_EQ(table.enemySpawnList[25].ExtraEnemiesPerWave, 4);
}

} // namespace
} // namespace tf::test
