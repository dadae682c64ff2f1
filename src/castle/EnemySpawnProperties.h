// One castle-battle level's enemy waves: how many, how fast, and where they appear.
#pragma once

#include <cstdint>

namespace tf {

struct EnemySpawnProperties {
    std::int32_t LevelNumber = 0; // informative: rows are found by their place in the table
    std::int32_t StartEnemyCount = 0;
    float SpawnWait = 0.0f;            // seconds after each enemy
    std::int32_t WaveWait = 0;         // seconds after each wave
    std::int32_t StartWait = 0;        // seconds before the first enemy
    std::int32_t ExtraEnemiesPerWave = 0;
    bool RandomSpawnPositions = false; // false: a wave keeps one spawn point, the next takes the next
};

} // namespace tf
