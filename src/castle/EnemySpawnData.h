// The fixed table of the castle battle's 33 levels and the lookup of the chosen level's row.
#pragma once

#include "castle/EnemySpawnProperties.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tf {

class SettingsStore;

class EnemySpawnData {
public:
    std::vector<EnemySpawnProperties> enemySpawnList; // position i holds level i + 1

    EnemySpawnData();

    // The stored level chosen in the level selection; a missing or empty key counts as "1".
    // None when the stored text is not a decimal number.
    std::optional<std::int32_t> GetCurrentLevelFromPrefs(const SettingsStore& store) const;
    // The chosen level's row, or none when the level is not in the table.
    const EnemySpawnProperties* GetLevelProperties(const SettingsStore& store) const;
};

} // namespace tf
