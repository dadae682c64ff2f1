// Tests of audio sources: play, play once, loop and stop.
#include "WavBytes.h"

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

constexpr float kFrame = TestRuntime::kFrame;

// A headless runtime (so the silent output) over the generated clips.
class AudioSourceTest : public ::testing::Test {
protected:
    SoundAssets sounds;
    TestRuntime t{sounds.root()};

    Audio& audio() { return t->service<Audio>(); }
    AssetRef<AudioClip> clip(const std::string& path) { return {path, t->service<Assets>().load<AudioClip>(path)}; }
    AudioSource& source(const std::string& entity) { return *t.entity(entity).getComponent<AudioSource>(); }

    // One entity per name, each with a source playing nothing on its own.
    void speakers(const std::vector<std::string>& names, const std::string& clipPath = "sounds/half.wav") {
        Json entities = Json::array();
        for (const std::string& name : names)
            entities.push_back({{"name", name},
                                {"components", {{{"type", "AudioSource"}, {"clip", clipPath}, {"playOnAwake", false}}}}});
        t.loadInline({{"entities", entities}});
    }
};

TEST_F(AudioSourceTest, SoundsEndAfterTheirLengthOverPitch) {
    // half.wav lasts 0.5 s. A 0.02 s frame is a hair short as a float: 25 of them must still do.
    const struct {
        float pitch;
        float frameTime;
        int frames;
    } cases[] = {{1.0f, kFrame, 30}, {2.0f, kFrame, 15}, {0.5f, kFrame, 60}, {1.0f, 0.02f, 25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << ", frame " << c.frameTime);
        speakers({"main", "shots"});
        source("main").pitch = c.pitch;
        source("shots").pitch = c.pitch;
        source("main").play();
        source("shots").playOneShot(clip("sounds/half.wav"));
        EXPECT_TRUE(source("main").isPlaying());
        EXPECT_TRUE(source("shots").isPlaying());

        t.frames(c.frames - 1, c.frameTime);
        EXPECT_TRUE(source("main").isPlaying());
        EXPECT_TRUE(source("shots").isPlaying());
        EXPECT_NEAR(source("main").time(), (c.frames - 1) * c.frameTime * c.pitch, 1e-4);
        EXPECT_FLOAT_EQ(source("shots").time(), 0.0f); // one-shots are not the main clip

        t.frames(1, c.frameTime);
        EXPECT_FALSE(source("main").isPlaying());
        EXPECT_FALSE(source("shots").isPlaying());
        EXPECT_FLOAT_EQ(source("main").time(), 0.0f);
    }
}

TEST_F(AudioSourceTest, OneShotsOverlapAndPlayRestartsOnlyTheMainClip) {
    speakers({"speaker"});
    AudioSource& s = source("speaker");
    // Tenth-second shots last 6 frames each, counted from their own start.
    s.playOneShot(clip("sounds/tenth.wav"));
    s.playOneShot(clip("sounds/tenth.wav"), 0.5f);
    t.frames(3);
    s.playOneShot(clip("sounds/tenth.wav"));
    t.frames(3);
    EXPECT_TRUE(s.isPlaying()); // the first two are over, the third is halfway
    t.frames(3);
    EXPECT_FALSE(s.isPlaying());

    s.play();
    s.playOneShot(clip("sounds/half.wav"));
    t.frames(5);
    EXPECT_NEAR(s.time(), 5 * kFrame, 1e-5);
    s.play(); // back to the start
    EXPECT_FLOAT_EQ(s.time(), 0.0f);
    t.frames(26); // 31 frames since the first start: only a restarted clip still plays
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 26 * kFrame, 1e-5);
    s.playOneShot(clip("sounds/half.wav"));
    s.stop(); // everything at once
    EXPECT_FALSE(s.isPlaying());
    EXPECT_FLOAT_EQ(s.time(), 0.0f);
    t.frames(1);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, LoopsNeverEndAndTheirTimeWraps) {
    speakers({"music"});
    AudioSource& s = source("music");
    s.loop = true;
    s.play();
    t.frames(45); // 0.75 s into a 0.5 s clip
    EXPECT_NEAR(s.time(), 0.25f, 1e-4);
    t.frames(60 * 60); // a minute
    EXPECT_TRUE(s.isPlaying());
    EXPECT_GE(s.time(), 0.0f);
    EXPECT_LT(s.time(), 0.5f);
    // Loop is taken when the clip starts: turning it off changes the next play only.
    s.loop = false;
    t.frames(60);
    EXPECT_TRUE(s.isPlaying());
    s.play();
    t.frames(30);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, ALoopAskedRarelyIsWhereALoopAskedEveryFrameIs) {
    // Loops are caught up only when asked; that must land on the very same place as moving
    // them every frame, through uneven frames, pauses of either kind, and long runs of frames.
    speakers({"watched", "unwatched", "fast"});
    for (const char* name : {"watched", "unwatched", "fast"}) source(name).loop = true;
    source("fast").pitch = 1.7f;
    for (const char* name : {"watched", "unwatched", "fast"}) source(name).play();
    const auto frame = [&](float frameTime) {
        t.frames(1, frameTime);
        (void)source("watched").time();
    };
    for (int i = 0; i < 150; ++i) frame(0.004f + 0.0003f * static_cast<float>(i % 97));
    source("watched").pause();
    source("unwatched").pause();
    for (int i = 0; i < 20; ++i) frame(kFrame);
    source("watched").unPause();
    source("unwatched").unPause();
    audio().setPaused(true);
    for (int i = 0; i < 5; ++i) frame(0.03f);
    audio().setPaused(false);
    for (int i = 0; i < 3000; ++i) frame(kFrame);
    const float fastNow = source("fast").time();
    for (int i = 0; i < 70; ++i) frame(0.01f + 0.0001f * static_cast<float>(i));
    EXPECT_EQ(source("unwatched").time(), source("watched").time());
    EXPECT_GT(source("watched").time(), 0.0f);
    EXPECT_NE(source("fast").time(), fastNow);
    EXPECT_TRUE(source("unwatched").isPlaying());
}

TEST_F(AudioSourceTest, GlobalPauseFreezesEverySoundButTimeScaleDoesNot) {
    speakers({"a", "b"});
    source("a").play();
    t.frames(10);
    audio().setPaused(true);
    source("b").playOneShot(clip("sounds/tenth.wav")); // started during the pause: waits too
    t.frames(120);
    EXPECT_TRUE(audio().paused());
    EXPECT_TRUE(source("a").isPlaying());
    EXPECT_TRUE(source("b").isPlaying());
    EXPECT_NEAR(source("a").time(), 10 * kFrame, 1e-5);

    audio().setPaused(false);
    t.frames(6);
    EXPECT_FALSE(source("b").isPlaying());
    EXPECT_NEAR(source("a").time(), 16 * kFrame, 1e-5);

    // Sound runs on the unscaled clock: a stopped game still plays its music.
    t->time().setTimeScale(0.0f);
    t.frames(6);
    EXPECT_NEAR(source("a").time(), 22 * kFrame, 1e-5);
}

TEST_F(AudioSourceTest, PausedSourcesHoldTheirPlaceUntilUnpaused) {
    speakers({"speaker"});
    AudioSource& s = source("speaker");
    s.play();
    s.playOneShot(clip("sounds/tenth.wav"));
    t.frames(3);
    s.pause();
    EXPECT_FALSE(s.isPlaying());
    t.frames(60);
    EXPECT_NEAR(s.time(), 3 * kFrame, 1e-5);
    s.unPause();
    EXPECT_TRUE(s.isPlaying());
    t.frames(26); // 29 frames of play for a 30-frame clip
    EXPECT_TRUE(s.isPlaying());
    t.frames(1);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, MasterVolumeIsHeldToRangeAndKeptAcrossLoads) {
    EXPECT_FLOAT_EQ(audio().masterVolume(), 1.0f);
    const struct {
        float set, kept;
    } cases[] = {{0.3f, 0.3f}, {-1.0f, 0.0f}, {2.5f, 1.0f}, {0.0f, 0.0f}};
    for (const auto& c : cases) {
        audio().setMasterVolume(c.set);
        EXPECT_FLOAT_EQ(audio().masterVolume(), c.kept) << c.set;
    }
    audio().setMasterVolume(0.4f);
    speakers({"x"});
    t.frames(2);
    EXPECT_FLOAT_EQ(audio().masterVolume(), 0.4f);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsSourcesWhenTheyComeOn) {
    t.loadInline(Json::parse(R"({"entities": [
        {"name": "awake", "components": [{"type": "AudioSource", "clip": "sounds/half.wav"}]},
        {"name": "quiet", "components": [{"type": "AudioSource", "clip": "sounds/half.wav", "playOnAwake": false}]},
        {"name": "noClip", "components": [{"type": "AudioSource"}]},
        {"name": "later", "active": false,
         "components": [{"type": "AudioSource", "clip": "sounds/half.wav", "volume": 0.5, "pitch": 2, "mute": true}]}]})"));
    EXPECT_TRUE(source("awake").isPlaying());
    EXPECT_FALSE(source("quiet").isPlaying());
    EXPECT_FALSE(source("noClip").isPlaying());
    AudioSource& later = source("later");
    EXPECT_FALSE(later.isPlaying());
    EXPECT_FLOAT_EQ(later.volume, 0.5f);
    EXPECT_TRUE(later.mute);

    t.entity("later").setActive(true); // woken now, at pitch 2: a quarter of a second
    EXPECT_TRUE(later.isPlaying());
    t.frames(15);
    EXPECT_FALSE(later.isPlaying());

    // Switched off, a source stops; switched on again, it plays from the start.
    t.frames(5);
    source("awake").setEnabled(false);
    t.frames(1);
    EXPECT_FALSE(source("awake").isPlaying());
    source("awake").setEnabled(true);
    t.frames(1);
    EXPECT_TRUE(source("awake").isPlaying());
    EXPECT_FLOAT_EQ(source("awake").time(), 0.0f);
    source("quiet").play();
    t.entity("quiet").setActive(false);
    t.frames(1);
    EXPECT_FALSE(source("quiet").isPlaying());
    source("quiet").play(); // an inactive source cannot be started
    EXPECT_FALSE(source("quiet").isPlaying());
}

TEST_F(AudioSourceTest, SwitchingAnAncestorSwitchesTheSourcesBelowIt) {
    t.loadInline(Json::parse(R"({"entities": [
        {"name": "convoy", "children": [{"name": "engine", "children": [
            {"name": "exhaust", "components": [{"type": "AudioSource", "clip": "sounds/half.wav", "loop": true}]}]}]}]})"));
    AudioSource& exhaust = source("exhaust");
    t.frames(3); // a loop alone leaves the source quiet
    EXPECT_TRUE(exhaust.isPlaying());

    t.entity("convoy").setActive(false);
    t.frames(1);
    EXPECT_FALSE(exhaust.isPlaying());
    t.frames(30);
    // Disabled under an inactive parent, then the parent back on: still off.
    exhaust.setEnabled(false);
    t.entity("convoy").setActive(true);
    t.frames(1);
    EXPECT_FALSE(exhaust.isPlaying());
    exhaust.setEnabled(true);
    t.frames(1);
    EXPECT_TRUE(exhaust.isPlaying());
    EXPECT_FLOAT_EQ(exhaust.time(), 0.0f); // from the start, as it came on this frame
}

TEST_F(AudioSourceTest, SourceOnASurvivingEntityPlaysOnAcrossSceneLoads) {
    t.loadInline(Json::parse(R"({"entities": [
        {"name": "musicPlayer", "components": [{"type": "AudioSource", "clip": "music/second.wav", "loop": true}]},
        {"name": "click", "components": [{"type": "AudioSource", "clip": "sounds/half.wav"}]}]})"));
    Entity& player = t.entity("musicPlayer");
    player.keepAcrossLoads();
    AudioSource& music = *player.getComponent<AudioSource>();
    t.frames(20);
    t.loadInline(Json::parse(R"({"entities": [{"name": "other"}]})"), "next");
    EXPECT_EQ(t->scene().find("click"), nullptr);
    EXPECT_TRUE(music.isPlaying());
    t.frames(70); // 90 frames in all: 1.5 s into a 1 s loop
    EXPECT_TRUE(music.isPlaying());
    EXPECT_NEAR(music.time(), 0.5f, 1e-4);
}

} // namespace
} // namespace tf::test
