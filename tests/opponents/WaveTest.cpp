// Tests of the enemy's reinforcement waves and the endless counter.
#include "opponents/Commanders.h"

#include "battlefield/baseManager.h"
#include "opponents/gameManager.h"
#include "battlefield/troopMover.h"
#include "opponents/WaveDecision.h"
#include "opponents/endlessManager.h"
#include "opponents/enemyMastermind.h"
#include "opponents/waveCircleManager.h"
#include "battlefield/StoreKeys.h"
#include "platform/render/TextMesh.h"
#include "platform/store/SettingsStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace tf::test {
namespace {

struct DecisionCase {
    int enemyBases;
    int playerBases;
    int enemyUnits;
    bool necessary;
};

// With more than one base, the enemy is compared with half the player's bases, rounded down. That
// picks the limit: 15 units if it is above the half, otherwise 20. So {2, 3, 16} compares 2 with
// 1, takes the limit of 15, and needs no wave.
TEST(WaveDecision, ThinEnemiesGetHelp) {
    const DecisionCase cases[] = {
        {0, 3, 0, true},    {1, 0, 500, true},   // down to one base: always
        {3, 4, 16, false},  {3, 4, 15, true},    // 3 > 4 / 2: more than 15 is plenty
        {2, 5, 21, false},  {2, 5, 20, true},    // 2 is not above 5 / 2: more than 20 is plenty
        {2, 4, 16, true},   {2, 3, 16, false},   // 2 is not above 2, but is above 1
    };
    for (const DecisionCase& c : cases)
        EXPECT_EQ(waveIsNecessary(c.enemyBases, c.playerBases, c.enemyUnits), c.necessary)
            << c.enemyBases << " enemy bases, " << c.playerBases << " player bases, " << c.enemyUnits << " units";
}

// `enemy` enemy bases holding `units` in all, and `player` player bases.
Board sides(int enemy, int player, int units) {
    Board board;
    // The numbering runs on from the enemy row into the player row, so sides(1, 2, 0) gives the
    // player nodes 2 and 3.
    int node = 1;
    for (int i = 0; i < enemy; ++i, ++node)
        board.base({.node = node, .side = "enemy", .at = {-8.0f + 3.0f * i, 4}, .garrison = i == 0 ? units : 0});
    for (int i = 0; i < player; ++i, ++node)
        board.base({.node = node, .side = "captured", .at = {-8.0f + 3.0f * i, -4}, .garrison = 1});
    return board;
}

Json waves(Json more = Json::object()) {
    // Defaults that let a wave go at once: no starting delay and no wave sent yet, with a
    // one-second cooldown afterwards.
    Json fields = {{"useNewWave", true},     {"newWaveStartSleep", 0}, {"waveSendCooldownDelay", 1},
                   {"wavesPower", {5, 9, 12}}, {"wavesSendFlag", {false, false, false}}};
    // A case written as {} arrives here as null, which update would refuse. Given keys replace the
    // defaults whole, so a two-entry wavesSendFlag also cuts the list to two waves.
    if (!more.is_null()) fields.update(more);
    return enemyCommander(fields);
}

// The wave announcers come from templates made in the test. The match counts as decided, so
// the commander's own turns stay idle while the tests drive the wave step by hand.
enemyMastermind& readyForWaves(Battle& b) {
    enemyMastermind& enemy = enemyOf(b);
    enemy.sirenPlane = testSiren();
    enemy.waveCircle = testCircle();
    // Every draw returns its lower bound, so random choices come out the same on each run.
    enemy.setDraws({.real = [](float min, float) { return min; }, .integer = [](int min, int) { return min; }});
    b.rt().shared<gameManager>().GameIsFinished = true;
    return enemy;
}

// The log line and the launch are separate expectations, because a turn can decide to send a wave
// and then find none left.
struct GateCase {
    const char* name;
    Json fields;
    int enemyBases;
    int playerBases;
    int units;
    const char* line; // nullptr: the step stops quietly
    bool launched;
};

TEST(Waves, DecisionOfATurn) {
    const GateCase cases[] = {
        {"waves off", {{"useNewWave", false}}, 1, 1, 0, nullptr, false},
        {"too early", {{"newWaveStartSleep", 60}}, 1, 1, 0, nullptr, false},
        {"cooling down", {{"waveSendCooldown", false}}, 1, 1, 0, nullptr, false},
        {"one base, however strong", {}, 1, 1, 500, "Send a Wave!", true},
        {"three against four, 16 units", {}, 3, 4, 16, "No need to send backup Wave", false},
        {"three against four, 15 units", {}, 3, 4, 15, "Send a Wave!", true},
        {"two against five, 21 units", {}, 2, 5, 21, "No need to send backup Wave", false},
        {"two against five, 20 units", {}, 2, 5, 20, "Send a Wave!", true},
        {"every wave gone", {{"wavesSendFlag", {true, true}}}, 1, 1, 0, "Send a Wave!", false},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.name);
        Battle b;
        b.load(sides(c.enemyBases, c.playerBases, c.units).extra(waves(c.fields)));
        enemyMastermind& enemy = readyForWaves(b);
        // One case starts with the cooldown already running, so a quiet stop is compared with the
        // earlier value and not with a fixed one.
        const bool cooledBefore = enemy.waveSendCooldown;
        b.frames(1);
        // Remembers where the log ends, so that lines from loading and from the first frame do not
        // count as the turn's output.
        const std::size_t from = b.rt().log().lines().size();
        enemy.getGameStatus();
        enemy.sendWave();
        const std::vector<std::string> lines = linesSince(b, from);
        if (!c.line) {
            EXPECT_TRUE(lines.empty());
            // A turn stopped by a gate must leave the cooldown as it found it.
            EXPECT_EQ(enemy.waveSendCooldown, cooledBefore);
            continue;
        }
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], c.line);
        const bool sent = std::string(c.line) == "Send a Wave!";
        // True means ready to send, false means still waiting. Deciding to send starts the wait
        // even if every wave is gone, while deciding against it leaves the commander ready.
        EXPECT_EQ(enemy.waveSendCooldown, !sent);
        EXPECT_EQ(linesStartingWith(b, "created backup enemy plane ID: "), c.launched ? 1 : 0);
    }
}

TEST(Waves, EachWaveGoesOnceInOrderAfterTheCooldown) {
    Battle b;
    // Wave 1 is marked as sent from the start, so the waves to go are 0 and then 2.
    b.load(sides(1, 1, 0).extra(waves({{"wavesSendFlag", {false, true, false}}})));
    enemyMastermind& enemy = readyForWaves(b);
    b.frames(1);
    const auto turn = [&] {
        enemy.getGameStatus();
        enemy.sendWave();
    };
    turn();
    EXPECT_TRUE(b.logged("created backup enemy plane ID: 0"));
    EXPECT_EQ(enemy.wavesSendFlag, (std::vector<bool>{true, true, false}));
    turn();
    EXPECT_EQ(linesStartingWith(b, "Send a Wave!"), 1) << "the cooldown holds the next wave back";

    // The cooldown lasts one second: still closed after 0.9 s, open after 1.1 s.
    b.seconds(0.9);
    EXPECT_FALSE(enemy.waveSendCooldown);
    b.seconds(0.2);
    ASSERT_TRUE(enemy.waveSendCooldown);
    turn();
    EXPECT_TRUE(b.logged("created backup enemy plane ID: 2")) << "a wave already sent is passed over";
    EXPECT_EQ(enemy.wavesSendFlag, (std::vector<bool>{true, true, true}));

    // With every flag set, the turn still announces a wave and starts the cooldown, but no third
    // plane is made: three announcements, two launches.
    b.seconds(1.1);
    turn();
    EXPECT_EQ(linesStartingWith(b, "Send a Wave!"), 3);
    EXPECT_FALSE(enemy.waveSendCooldown);
    EXPECT_EQ(linesStartingWith(b, "created backup enemy plane ID: "), 2);
}

TEST(Waves, EndlessLevelCountsThemDown) {
    for (const char* scene : {"endless-01", "conquest-Two-01"}) {
        SCOPED_TRACE(scene);
        Battle b;
        const Board board =
            sides(1, 1, 0)
                .extra(waves({{"numberOfWaves", 3}, {"waveSendCooldownDelay", 0}}))
                .extra({{"name", "WaveText"}, {"components", Json::array({{{"type", "TextMesh"}}})}})
                .extra({{"name", "Counter"},
                        {"components", Json::array({{{"type", "endlessManager"}, {"enemyAI", "Enemy"}, {"wave3dText", "WaveText"}}})}});
        b.t.loadInline(board.scene(), scene);
        enemyMastermind& enemy = readyForWaves(b);
        TextMesh& text = *b.t.entity("WaveText").getComponent<TextMesh>();
        b.frames(1);
        EXPECT_EQ(text.text, "3 Wave to go");
        const bool counted = std::string(scene) == "endless-01";
        for (const char* shown : {"2 Wave to go", "1 Wave to go", "Final Wave"}) {
            enemy.getGameStatus();
            enemy.sendWave();
            b.frames(2);
            EXPECT_EQ(text.text, counted ? shown : "3 Wave to go");
        }
        // The waves that came are the endless level's own record.
        const SettingsStore& store = b.rt().service<SettingsStore>();
        EXPECT_EQ(read(store, keys::endlessWavesSurvived), counted ? 3 : 0);
        EXPECT_FALSE(store.hasKey(keys::userRecord(1, 1)));
    }
}

TEST(Waves, TheEndlessRecordOfWavesSurvivedOnlyGrows) {
    for (const int before : {0, 1, 5}) {
        Battle b;
        b.t.loadInline(sides(1, 1, 0)
                           .extra(waves({{"numberOfWaves", 3}}))
                           .extra({{"name", "Counter"}, {"components", Json::array({{{"type", "endlessManager"}, {"enemyAI", "Enemy"}}})}})
                           .scene(),
                       "endless-01");
        SettingsStore& store = b.rt().service<SettingsStore>();
        if (before > 0) write(store, keys::endlessWavesSurvived, before);
        b.frames(1);
        b.rt().shared<endlessManager>().remainingWave = 1; // two waves have come
        b.frames(2);
        EXPECT_EQ(read(store, keys::endlessWavesSurvived), std::max(before, 2)) << before;
    }
}

TEST(Waves, LaunchAnnouncesThenFliesInAtTheAidedBase) {
    Battle b;
    b.load(sides(1, 2, 0).extra(waves()));
    enemyMastermind& enemy = readyForWaves(b);
    ScriptedDraws script;
    // The first draw is a zero-based index, so 2 picks the base at node 3. The second becomes the
    // x of the entry point, as the position (-3, 0, 8) below confirms.
    script.integer(2).integer(-3); // the third base (a player's), and the entry point
    enemy.setDraws(script.draws());
    b.frames(1);
    Entity& aided = b.baseEntity(3);

    enemy.createWave(1);
    EXPECT_TRUE(b.logged("created backup enemy plane ID: 1"));
    EXPECT_EQ(b.t.entity("Siren").transform().position(), glm::vec3(0, 1, 0));
    Entity& circle = b.t.entity("waveCircle");
    // The circle lies slightly below the aided base and a little towards negative z.
    const glm::vec3 expectedAt = aided.transform().position() - glm::vec3(0.0f, 0.05f, 0.35f);
    EXPECT_EQ(circle.transform().position(), expectedAt);
    const glm::vec3 baseScale = aided.transform().localScale();
    // Width and depth follow the base's own scale, while the height is fixed.
    EXPECT_EQ(circle.transform().localScale(), glm::vec3(baseScale.x * 1.3f, 0.5f, baseScale.z * 0.6f));

    // The announcers are there at once, but the convoy follows about two seconds later. Nothing
    // may fly at 1.95 s, and it has to show up within the next six frames.
    b.seconds(1.95);
    ASSERT_TRUE(b.convoys().empty());
    troopMover* wave = nullptr;
    for (int frame = 0; frame < 6 && !wave; ++frame) {
        // Stepping frame by frame catches the convoy on the frame it appears, while it still
        // stands at its entry point.
        b.frames(1);
        if (!b.convoys().empty()) wave = b.convoys()[0];
    }
    ASSERT_NE(wave, nullptr);
    // Both scripted draws must be used up, so a launch that skipped one would fail here.
    EXPECT_TRUE(script.allUsed());
    EXPECT_EQ(wave->entity().transform().position(), glm::vec3(-3, 0, 8));
    EXPECT_EQ(wave->destination.get(), &aided);
    EXPECT_EQ(wave->startPoint.get(), &enemy.entity());
    EXPECT_EQ(wave->troopAlliance, troopSide::enemy);
    EXPECT_EQ(wave->troopAppliance, troopType::aerial);
    // Wave 1 takes the second entry of wavesPower {5, 9, 12}.
    EXPECT_EQ(wave->troopPower, 9);
    EXPECT_FLOAT_EQ(wave->speed, 1.2f);
    EXPECT_FALSE(wave->pathToFollow.exists());
    EXPECT_TRUE(wave->entity().name().starts_with("EnemyBackUpTroop_")) << wave->entity().name();
    // This link keeps the circle in place until the convoy is gone.
    EXPECT_EQ(circle.getComponent<waveCircleManager>()->target.get(), &wave->entity());
    EXPECT_EQ(b.base(1).baseCurrentPopulation, 0) << "a wave takes nobody from a base";
}

TEST(Waves, AWaveWithoutAStrengthFliesNothingIn) {
    Battle b;
    // One strength is given, for wave 0, so asking for wave 2 reaches past the end of the list.
    // That must be logged, with no convoy made.
    b.load(sides(1, 1, 0).extra(waves({{"wavesPower", {5}}})));
    enemyMastermind& enemy = readyForWaves(b);
    b.frames(1);
    enemy.createWave(2);
    b.seconds(2.5);
    EXPECT_TRUE(b.convoys().empty());
    EXPECT_TRUE(b.logged("Enemy has no power set for wave 2"));
    // Now 3.5 s after the launch. With no convoy to wait for, the circle goes after its minimum
    // stay of three seconds, and looking it up by name throws.
    b.seconds(1.0);
    EXPECT_THROW(b.t.entity("waveCircle"), std::runtime_error) << "the circle goes once its wait is over";
}

TEST(Waves, FirstWaveAtTheFirstTurnAfterAMinute) {
    Battle b;
    // No starting delay is given, so the commander's own default applies. The garrison of 80 does
    // not hold the wave back, since a single base always gets help.
    b.load(sides(1, 1, 80).extra(enemyCommander({{"useNewWave", true}, {"wavesPower", {5}}, {"wavesSendFlag", {false}}})));
    enemyOf(b).sirenPlane = testSiren();
    enemyOf(b).waveCircle = testCircle();
    b.seconds(60.0);
    EXPECT_EQ(linesStartingWith(b, "Send a Wave!"), 0);
    // Turns fall at about 2, 7, 12 and so on: the twelfth at 57 s is too early, the thirteenth at
    // 62 s and a few frames is the first after the minute. Stopping at 62.5 s leaves room for
    // those extra frames.
    b.seconds(2.5); // the turn after the minute: 2 s in, then every 5 s and a frame
    EXPECT_EQ(linesStartingWith(b, "Send a Wave!"), 1);
    EXPECT_TRUE(b.logged("created backup enemy plane ID: 0"));
}

} // namespace
} // namespace tf::test
