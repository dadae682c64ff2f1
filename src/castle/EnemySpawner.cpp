// Spawns the castle battle's enemy waves.
#include "castle/EnemySpawner.h"

#include "castle/LogOnce.h"
#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/store/SettingsStore.h"

namespace tf {

void EnemySpawner::reflect(Reflector<EnemySpawner>& r) {
    r.field("enemy", &EnemySpawner::enemy)
        .field("enemy2", &EnemySpawner::enemy2)
        .field("enemy3", &EnemySpawner::enemy3)
        .field("enemy4", &EnemySpawner::enemy4)
        .field("startEnemyCount", &EnemySpawner::startEnemyCount)
        .field("spawnWait", &EnemySpawner::spawnWait)
        .field("waveWait", &EnemySpawner::waveWait)
        .field("startWait", &EnemySpawner::startWait)
        .field("extraEnemiesPerWave", &EnemySpawner::extraEnemiesPerWave)
        .field("randomSpawnPositions", &EnemySpawner::randomSpawnPositions)
        .field("enemyParent", &EnemySpawner::enemyParent)
        .field("spawnObjects", &EnemySpawner::spawnObjects)
        .field("currentSpawnPosition", &EnemySpawner::currentSpawnPosition)
        .field("rastgaleDusmanNumarasi", &EnemySpawner::rastgaleDusmanNumarasi);
}

void EnemySpawner::onCreate() {
    enemyParent = runtime().scene().createEntity("Enemies").handle();
    spawnObjects.clear();
    for (Entity* point : runtime().scene().findAllWithTag("Enemy spawn position")) spawnObjects.push_back(point->handle());
    enemySpawnData = EnemySpawnData();
}

void EnemySpawner::onStart() {
    const bool haveRow = SetEnemySpawnPropertiesForCurrentLevel();
    currentSpawnPosition = 0;
    rastgaleDusmanNumarasi = 0;
    if (!haveRow) {
        logOnce(runtime(), "EnemySpawner: the stored level \"" +
                               runtime().service<SettingsStore>().getString("TarvikCurrentLevel") +
                               "\" is not in the level table: no enemy waves");
        return;
    }
    if (spawnObjects.empty()) logOnce(runtime(), "EnemySpawner: no entity tagged \"Enemy spawn position\": no enemies spawn");
    startRoutine(SpawnWaves());
}

bool EnemySpawner::SetEnemySpawnPropertiesForCurrentLevel() {
    const EnemySpawnProperties* row = enemySpawnData.GetLevelProperties(runtime().service<SettingsStore>());
    if (!row) return false;
    startEnemyCount = row->StartEnemyCount;
    spawnWait = row->SpawnWait;
    waveWait = row->WaveWait;
    startWait = row->StartWait;
    extraEnemiesPerWave = row->ExtraEnemiesPerWave;
    randomSpawnPositions = row->RandomSpawnPositions;
    return true;
}

Routine EnemySpawner::SpawnWaves() {
    co_await wait(startWait);
    for (;;) {
        for (std::int32_t i = 0; i < startEnemyCount;) {
            spawnOne();
            co_await wait(spawnWait);
            ++i;
        }
        if (!randomSpawnPositions && !spawnObjects.empty())
            currentSpawnPosition = (currentSpawnPosition + 1) % static_cast<std::int32_t>(spawnObjects.size());
        startEnemyCount += extraEnemiesPerWave;
        co_await wait(waveWait);
    }
}

void EnemySpawner::spawnOne() {
    // Without spawn points the waves still keep their time, they just bring nobody.
    if (spawnObjects.empty()) return;
    if (randomSpawnPositions)
        currentSpawnPosition = runtime().random().range(0, static_cast<int>(spawnObjects.size()));
    rastgaleDusmanNumarasi = runtime().random().range(0, 4);
    const TemplateRef* kinds[] = {&enemy, &enemy2, &enemy3, &enemy4};
    const TemplateRef& kind = *kinds[rastgaleDusmanNumarasi];
    Entity* point = spawnObjects[static_cast<std::size_t>(currentSpawnPosition)].get();
    if (!point) return; // a spawn point removed during the battle
    if (!kind) {
        logOnce(runtime(), "EnemySpawner: enemy kind " + std::to_string(rastgaleDusmanNumarasi) + " has no template");
        return;
    }
    instantiate(runtime(), kind, point->transform().position(), point->transform().rotation(), enemyParent.get());
}

} // namespace tf
