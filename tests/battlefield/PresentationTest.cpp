// Tests of the floating retreat text and the convoys' sounds.
#include "Board.h"

#include "battlefield/globalTextMeshManager.h"
#include "battlefield/troopAudioManager.h"
#include "battlefield/troopMover.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/Template.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

// Puts the text into the scene unrotated (the quaternion takes w first). Its components have not
// had a frame when this returns, so the caller can still set textOutput.
Entity& makeRetreatText(Battle& b, glm::vec3 at) {
    const TemplateRef text = b.fixtureTemplate("templates/retreat-text.json");
    return *instantiate(b.rt(), text, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

TEST(BattlefieldFloatingText, GrowsDriftsFadesAndGoesAwayAfterFourSeconds) {
    Battle b;
    b.load(Board());
    Entity& entity = makeRetreatText(b, {2.0f, 0.23f, 1.0f});
    // The handle can still be asked about the entity once it is destroyed. The two references
    // below cannot, so nothing reads them after the last wait.
    const EntityHandle handle = &entity;
    const globalTextMeshManager& floating = *entity.getComponent<globalTextMeshManager>();
    const TextMesh& text = *entity.getComponent<TextMesh>();
    b.frames(1);
    EXPECT_EQ(text.text, " ... Killed in retreat"); // nobody set another text
    // The text was created at height 0.23 but starts from 0.5, while x and z are kept.
    EXPECT_EQ(floating.startingPoint, glm::vec3(2.0f, 0.5f, 1.0f));
    EXPECT_NEAR(text.characterSize, 0.035f + 1.4f / 60.0f / 24.0f, 1e-6f); // the first step comes at once
    EXPECT_EQ(text.color.a, 1.0f);

    b.seconds(1.0);
    // Growth runs at 1.4 / 24 a second up to a total of 1 / 24, so it takes 1 / 1.4 = 0.71 s and
    // ends near 0.077.
    EXPECT_NEAR(text.characterSize, 0.035f + 1.0f / 24.0f, 0.001f); // fully grown after about 0.71 s
    // One frame plus one second has passed, so a single fading step of 0.5 / 60 has been taken. At
    // that rate the text is clear two seconds later, at 3 s.
    EXPECT_NEAR(text.color.a, 1.0f - 0.5f / 60.0f, 1e-4f);            // fading began at 1 s
    b.seconds(2.0);
    EXPECT_NEAR(entity.transform().position().z, 1.0f + 2.0f, 0.02f); // two units in three seconds
    EXPECT_NEAR(entity.transform().position().x, 2.0f, 1e-6f);
    EXPECT_NEAR(text.color.a, 0.0f, 0.02f);
    // Together with the first frame this makes about 3.97 s. The next 0.1 s crosses the
    // four-second limit, so the two checks enclose it from both sides.
    b.seconds(0.95);
    EXPECT_TRUE(handle.exists());
    b.seconds(0.1);
    EXPECT_FALSE(handle.exists());
}

TEST(BattlefieldFloatingText, ShowsTheTextItsCreatorSetBeforeItsFirstFrame) {
    Battle b;
    b.load(Board());
    Entity& entity = makeRetreatText(b, {0, 0, 0});
    entity.getComponent<globalTextMeshManager>()->textOutput = "3 Killed in Retreat!";
    b.frames(1);
    EXPECT_EQ(entity.getComponent<TextMesh>()->text, "3 Killed in Retreat!");
}

struct Sound {
    std::string clip;
    bool loop;
    float volume;
    bool playing;
};

Sound soundOf(const troopMover& convoy) {
    const AudioSource& source = *convoy.getComponent<AudioSource>();
    return {source.clip.path, source.loop, source.volume, source.isPlaying()};
}

// The pointers are borrowed from the Battle that sent the convoys, so that Battle has to outlive
// this struct.
struct Convoys {
    std::vector<troopMover*> player, enemy, outlander;
};

// 200 player's convoys, ground and air in turn, then 20 enemy air and 20 outlander ground ones.
Convoys sendMany(Battle& b) {
    b.load(Board().base({.node = 1, .at = {0, 8}}));
    b.frames(1);
    Convoys sent;
    for (int i = 0; i < 200; ++i) {
        // Lays the convoys out in 20 columns and 10 rows, from (-10, -5) to (9, 4), which keeps
        // them short of the base at z = 8.
        const glm::vec3 at{static_cast<float>(i % 20) - 10.0f, 0.21f, static_cast<float>(i / 20) - 5.0f};
        // Odd positions fly and even ones drive. The sound test relies on this parity to know
        // which engine to expect.
        const troopType type = i % 2 ? troopType::aerial : troopType::ground;
        sent.player.push_back(&b.sendConvoy(at, 1, troopSide::player, type, 3));
    }
    for (int i = 0; i < 20; ++i) {
        sent.enemy.push_back(&b.sendConvoy({0, 0.21f, 0}, 1, troopSide::enemy, troopType::aerial, 3));
        sent.outlander.push_back(&b.sendConvoy({0, 0.21f, 0}, 1, troopSide::outlander, troopType::ground, 3));
    }
    b.frames(1);
    return sent;
}

TEST(BattlefieldConvoySound, PlayersConvoysSometimesTauntAndOthersAlwaysRunTheirEngines) {
    Battle b(42);
    const Convoys sent = sendMany(b);
    int taunts = 0;
    for (std::size_t i = 0; i < sent.player.size(); ++i) {
        const Sound s = soundOf(*sent.player[i]);
        SCOPED_TRACE(i);
        // currentSfx names the taunt even for a convoy that plays its engine, so the clip on the
        // AudioSource is what tells the two apart.
        EXPECT_EQ(sent.player[i]->getComponent<troopAudioManager>()->currentSfx.path, "sounds/taunt.wav");
        EXPECT_TRUE(s.playing);
        EXPECT_EQ(s.volume, 1.0f);
        if (s.clip == "sounds/taunt.wav") {
            ++taunts;
            EXPECT_FALSE(s.loop);
        } else {
            EXPECT_EQ(s.clip, i % 2 ? "sounds/plane.wav" : "sounds/tank.wav");
            EXPECT_TRUE(s.loop);
        }
    }
    // The expected count is 70 with a standard deviation of about 6.7, so both limits lie more
    // than three deviations away.
    EXPECT_GT(taunts, 45); // about 35 % of 200
    EXPECT_LT(taunts, 95);
    using Engines = std::pair<const std::vector<troopMover*>&, const char*>;
    const Engines computerSides[] = {{sent.enemy, "sounds/plane.wav"}, {sent.outlander, "sounds/tank.wav"}};
    for (const auto& [convoys, engine] : computerSides)
        for (const troopMover* convoy : convoys) {
            const Sound s = soundOf(*convoy);
            EXPECT_EQ(s.clip, engine);
            EXPECT_TRUE(s.loop);
            EXPECT_EQ(s.volume, 0.5f);
        }

    // The same seed picks the same sounds again; another seed picks others.
    Battle again(42);
    Battle other(43);
    const Convoys replay = sendMany(again);
    const Convoys different = sendMany(other);
    int changed = 0;
    for (std::size_t i = 0; i < sent.player.size(); ++i) {
        EXPECT_EQ(soundOf(*replay.player[i]).clip, soundOf(*sent.player[i]).clip) << i;
        changed += soundOf(*different.player[i]).clip != soundOf(*sent.player[i]).clip;
    }
    // Single convoys may well draw the same sound under both seeds, so one difference is enough.
    EXPECT_GT(changed, 0);
}

} // namespace
} // namespace tf::test
