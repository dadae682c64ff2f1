// The shipped battle scene: what the castle battle looks up in it, its unit kinds, and the bot
// playing it through presses and clicks.
#include "castle/CastleAutoplayer.h"
#include "castle/CastleState.h"
#include "castle/Character.h"
#include "castle/CharacterManager.h"
#include "castle/EnemySpawner.h"
#include "castle/UnitTemplate.h"
#include "platform/core/Entity.h"
#include "platform/input/Input.h"
#include "platform/render/Light.h"
#include "platform/store/SettingsStore.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <set>

namespace tf::test {
namespace {

TEST(GameScene, HoldsEverythingTheBattleLooksFor) {
    TestRuntime t;
    t->scenes().loadNow("GameScene", false);
    EXPECT_TRUE(t->shared<CharacterManager>().target.exists()) << "the move marker, hidden until an order";
    for (const char* name : {"Manager", "Character buttons", "Character selection button", "gold text",
                             "added gold text", "gold warning", "Loading bar", "Bomb button", "Bomb range"})
        EXPECT_NE(t->scene().find(name), nullptr) << name;
    const Light* range = t->scene().find("Bomb range")->getComponent<Light>();
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->lightType, LightType::spot);
    EXPECT_GE(t->scene().findAllWithTag("Enemy spawn position").size(), 3u);
    EXPECT_FALSE(t->scene().findAllWithTag("Player Castle").empty());
    EXPECT_FALSE(t->scene().findAllWithTag("Enemy Castle").empty());
    EXPECT_NE(t->scene().findWithTag("Battle ground"), nullptr);

    const CharacterManager& deployment = *t->scene().findObjectOfType<CharacterManager>();
    ASSERT_GE(deployment.troops.size(), 4u);
    std::set<int> prices;
    for (const Troop& kind : deployment.troops) {
        const std::optional<UnitTemplateFacts> facts = readUnitTemplate(t.rt(), kind.deployableTroops);
        ASSERT_TRUE(facts && facts->hasCharacter) << kind.deployableTroops.path;
        prices.insert(kind.troopCosts);
    }
    EXPECT_EQ(prices.size(), deployment.troops.size()) << "every kind has its own price";
    const EnemySpawner& spawner = *t->scene().findObjectOfType<EnemySpawner>();
    for (const TemplateRef* kind : {&spawner.enemy, &spawner.enemy2, &spawner.enemy3, &spawner.enemy4}) {
        ASSERT_TRUE(*kind);
        Entity* enemy = instantiate(t.rt(), *kind, {0, 0, 10}, glm::quat(1, 0, 0, 0));
        EXPECT_EQ(enemy->tag(), "Enemy");
        const Character* unit = enemy->getComponent<Character>();
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->attackTag, "Knight");
        EXPECT_EQ(unit->attackCastleTag, "Player Castle");
    }
}

TEST(GameScene, TheBotDeploysAndBombsThroughTheInterface) {
    TestRuntime t;
    t->service<SettingsStore>().setString("TarvikCurrentLevel", "33"); // crowds worth a bomb
    t->scenes().loadNow("GameScene", false);
    auto bot = std::make_unique<CastleAutoplayer>(t.rt());
    const CastleAutoplayer& playing = *bot;
    t->service<Input>().addSource(std::move(bot));
    t.frames(60 * 120);
    EXPECT_GT(playing.deployments(), 5);
    EXPECT_GT(t->scene().find("Characters")->transform().childCount(), 0u);
    EXPECT_GT(t->shared<BattleOutcome>().enemiesKilled, 5);
    EXPECT_GT(playing.bombs(), 0);
    for (const Log::Line& line : t->log().lines()) EXPECT_EQ(line.level, Log::Level::Info) << line.text;
}

} // namespace
} // namespace tf::test
