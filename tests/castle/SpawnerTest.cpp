// The enemy waves: their sizes and timing, both spawn-point modes and a pause.
#include "CastleBattle.h"

#include "castle/EnemySpawner.h"
#include "platform/core/Entity.h"
#include "platform/store/SettingsStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tf::test {
namespace {

// Quarter-second frames add up exactly, so every wait ends on a frame. The waves start with the
// first frame, which already counts one step.
constexpr float kStep = 0.25f;
constexpr double kStart = kStep;

struct Spawn {
    double time;
    glm::vec3 at;
};

class Waves {
public:
    explicit Waves(int spawnPoints, const char* level = nullptr, bool randomPoints = true) {
        if (level) b.rt().service<SettingsStore>().setString("TarvikCurrentLevel", level);
        std::vector<Json> entities;
        for (int i = 0; i < spawnPoints; ++i)
            entities.push_back({{"name", "Point " + std::to_string(i)},
                                {"tag", "Enemy spawn position"},
                                {"transform", {{"position", {10.0f * i, 0.0f, 30.0f}}}}});
        entities.push_back({{"name", "Spawner"}, {"components", Json::array({{{"type", "EnemySpawner"}}})}});
        b.load(entities);
        spawner = b.find("Spawner")->getComponent<EnemySpawner>();
        // Bodiless enemies, one name per kind.
        TemplateRef* slots[] = {&spawner->enemy, &spawner->enemy2, &spawner->enemy3, &spawner->enemy4};
        for (int kind = 0; kind < 4; ++kind)
            *slots[kind] = inlineTemplate("grunt" + std::to_string(kind) + ".json",
                                          {{"name", "Grunt"}, {"tag", "Enemy"}});
        if (!randomPoints)
            for (EnemySpawnProperties& row : spawner->enemySpawnData.enemySpawnList) row.RandomSpawnPositions = false;
    }

    // Frames until the given game time, noting every enemy as it appears.
    void runUntil(double seconds) {
        while (b.rt().time().levelTime() + 1e-9 < seconds) {
            b.frames(1, kStep);
            Entity* parent = spawner->enemyParent.get();
            const auto& children = parent->transform().children();
            for (std::size_t i = spawns.size(); i < children.size(); ++i)
                spawns.push_back({b.rt().time().levelTime(), children[i]->position()});
        }
    }

    CastleBattle b;
    EnemySpawner* spawner = nullptr;
    std::vector<Spawn> spawns;
};

TEST(EnemyWaves, LevelOneSpawnsEqualWavesForever) {
    Waves w(1);
    w.runUntil(kStart + 149.0); // the fifth wave starts at 150
    // 10 s before the first, 5 s between enemies, 5 s more between waves: a wave every 35 s.
    std::vector<double> expected;
    for (int wave = 0; wave < 4; ++wave)
        for (int i = 0; i < 6; ++i) expected.push_back(kStart + 10.0 + 35.0 * wave + 5.0 * i);
    std::vector<double> seen;
    for (const Spawn& s : w.spawns) seen.push_back(s.time);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(w.spawner->startEnemyCount, 6);
    EXPECT_EQ(w.spawner->enemyParent.get()->name(), "Enemies");
}

TEST(EnemyWaves, WavesGrowByTheLevelsExtraEnemies) {
    Waves w(1, "33"); // 8 enemies 4 s apart, 3 s more between waves, first after 2 s, 4 more each wave
    w.runUntil(2.0 + 8 * 4 + 3 + 12 * 4 + 3 + 0.5);
    ASSERT_EQ(w.spawns.size(), 8u + 12u + 1u);
    EXPECT_DOUBLE_EQ(w.spawns[0].time, kStart + 2.0);
    EXPECT_DOUBLE_EQ(w.spawns[7].time, kStart + 2.0 + 7 * 4);
    EXPECT_DOUBLE_EQ(w.spawns[8].time, kStart + 2.0 + 8 * 4 + 3);           // the second wave
    EXPECT_DOUBLE_EQ(w.spawns[20].time, kStart + 2.0 + 8 * 4 + 3 + 12 * 4 + 3); // the third
    EXPECT_EQ(w.spawner->startEnemyCount, 16);
}

TEST(EnemyWaves, LevelsWithoutARowSpawnNothing) {
    for (const char* level : {"34", "0", "abc"}) {
        Waves w(2, level);
        w.runUntil(60.0);
        EXPECT_TRUE(w.spawns.empty()) << level;
        EXPECT_EQ(w.b.rt().routines().waitingCount(), 0u) << level;
    }
}

TEST(EnemyWaves, EachWaveKeepsOneSpawnPointInTurn) {
    Waves w(3, "1", false);
    w.runUntil(10.0 + 35.0 * 4);
    ASSERT_EQ(w.spawns.size(), 24u);
    for (std::size_t i = 0; i < w.spawns.size(); ++i) {
        const int point = static_cast<int>(i / 6) % 3; // 0, 1, 2, 0
        EXPECT_EQ(w.spawns[i].at, glm::vec3(10.0f * point, 0.0f, 30.0f)) << "enemy " << i;
    }
}

TEST(EnemyWaves, RandomPointsDrawEveryPointAndAllFourKinds) {
    Waves w(3, "1");
    std::vector<int> kinds(4, 0), points(3, 0);
    for (int i = 0; i < 60; ++i) {
        const std::size_t before = w.spawns.size();
        w.runUntil(w.b.rt().time().levelTime() + 5.0);
        if (w.spawns.size() == before) continue;
        ++kinds[static_cast<std::size_t>(w.spawner->rastgaleDusmanNumarasi)];
        ++points[static_cast<std::size_t>(w.spawner->currentSpawnPosition)];
        EXPECT_EQ(w.spawns.back().at, glm::vec3(10.0f * w.spawner->currentSpawnPosition, 0.0f, 30.0f));
    }
    for (int n : kinds) EXPECT_GT(n, 0);
    for (int n : points) EXPECT_GT(n, 0);
}

TEST(EnemyWaves, ASingleSpawnPointTakesEveryEnemyInBothModes) {
    for (const bool random : {true, false}) {
        Waves w(1, "1", random);
        w.runUntil(100.0);
        ASSERT_FALSE(w.spawns.empty());
        for (const Spawn& s : w.spawns) EXPECT_EQ(s.at, glm::vec3(0.0f, 0.0f, 30.0f));
    }
}

TEST(EnemyWaves, WithoutSpawnPointsNobodyComesAndTheLogSaysWhy) {
    Waves w(0);
    w.runUntil(100.0);
    EXPECT_TRUE(w.spawns.empty());
    EXPECT_EQ(w.b.logged("no entity tagged \"Enemy spawn position\""), 1);
}

TEST(EnemyWaves, APauseDelaysTheNextEnemyByItsLength) {
    Waves w(1);
    w.runUntil(12.0); // the first enemy came just after 10 s; the next is due 5 s later
    w.b.rt().time().setTimeScale(0.0f);
    w.b.frames(40, kStep); // 10 s standing still
    EXPECT_EQ(w.spawns.size(), 1u);
    EXPECT_DOUBLE_EQ(w.b.rt().time().levelTime(), 12.0);
    w.b.rt().time().setTimeScale(1.0f);
    w.runUntil(17.0);
    ASSERT_EQ(w.spawns.size(), 2u);
    // Level time stood still with the game: the enemy came 10 s of frames late, on time in game time.
    EXPECT_DOUBLE_EQ(w.spawns[1].time, kStart + 15.0);
}

} // namespace
} // namespace tf::test
