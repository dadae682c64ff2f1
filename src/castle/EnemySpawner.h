// The enemy side of a castle battle: units appearing wave after wave at the spawn points.
#pragma once

#include "castle/EnemySpawnData.h"
#include "platform/core/Component.h"
#include "platform/core/EntityHandle.h"
#include "platform/scene/Template.h"
#include "platform/scene/TypeRegistry.h"

#include <cstdint>
#include <vector>

namespace tf {

// Reads the chosen level's row once, then spawns one enemy after another, wave after wave, for
// as long as the scene lasts. All waits are game time, so a time scale of 0 holds the waves.
class EnemySpawner : public Component {
public:
    TemplateRef enemy;  // kind 0
    TemplateRef enemy2; // kind 1
    TemplateRef enemy3; // kind 2
    TemplateRef enemy4; // kind 3
    std::int32_t startEnemyCount = 0; // size of the next wave
    float spawnWait = 0.0f;
    std::int32_t waveWait = 0;
    std::int32_t startWait = 0;
    std::int32_t extraEnemiesPerWave = 0;
    bool randomSpawnPositions = false;
    EntityHandle enemyParent;              // "Enemies", holding every spawned enemy
    std::vector<EntityHandle> spawnObjects; // every "Enemy spawn position"
    std::int32_t currentSpawnPosition = 0;
    std::int32_t rastgaleDusmanNumarasi = 0; // the kind drawn for the last spawn
    EnemySpawnData enemySpawnData;

    static void reflect(Reflector<EnemySpawner>& r);

    void onCreate() override;
    void onStart() override;

    // Copies the chosen level's row into the wave fields; false when the level has no row.
    bool SetEnemySpawnPropertiesForCurrentLevel();

private:
    Routine SpawnWaves();
    void spawnOne();
};

} // namespace tf
