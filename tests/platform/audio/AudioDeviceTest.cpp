// Tests of the SDL_mixer output on a stand-in sound card.
#include "WavBytes.h"

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/scene/Assets.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace tf::test {
namespace {

bool hasErrors(const Log& log) {
    for (const Log::Line& line : log.lines())
        if (line.level == Log::Level::Error) return true;
    return false;
}

// SDL's "dummy" driver stands in for a sound card: SDL_mixer runs for real and nothing is heard.
TEST(AudioDevice, SdlMixerPlaysClipsOnTheDummyDriver) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    SoundAssets sounds;
    Runtime runtime(Runtime::Options{.assetsDir = sounds.root()});
    Assets& assets = runtime.addService(std::make_unique<Assets>(runtime, sounds.root()));
    addAudioClipKind(assets);
    // A null result means that the device did not open; the last log line is then shown as the
    // reason.
    std::unique_ptr<SoundOutput> device = openDeviceOutput(runtime.log());
    ASSERT_NE(device, nullptr) << (runtime.log().lines().empty() ? "" : runtime.log().lines().back().text);
    Audio& audio = runtime.addService(std::make_unique<Audio>(runtime, std::move(device)));
    const SoundOutput& output = audio.output();

    // SDL_mixer serves one device per process.
    Log other;
    other.setQuiet(true);
    EXPECT_EQ(openDeviceOutput(other), nullptr);
    EXPECT_TRUE(other.contains("in use"));

    const auto ref = [&](const std::string& path) { return AssetRef<AudioClip>{path, assets.load<AudioClip>(path)}; };
    Entity& speaker = runtime.scene().createEntity("speaker");
    AudioSource& source = speaker.addComponent<AudioSource>();
    source.clip = ref("music/second.wav");
    source.loop = true;
    source.play();
    source.playOneShot(ref("sounds/tone.ogg")); // 0.25 s
    // Set after the first one-shot, so it shortens just the next one: half a second at double
    // pitch lasts 0.25 s.
    source.pitch = 2.0f;                         // a pitched copy of the clip
    source.playOneShot(ref("sounds/half.wav"), 0.7f);
    EXPECT_EQ(output.audibleVoices(), 3);

    // Fifteen frames are 0.25 s, the length of both one-shots, so just the looping clip remains.
    for (int i = 0; i < 15; ++i) runtime.runFrame(1.0f / 60.0f); // both one-shots end on the frame clock
    EXPECT_EQ(output.audibleVoices(), 1);

    audio.setPaused(true);
    EXPECT_EQ(output.audibleVoices(), 0);
    audio.setPaused(false);
    // Pausing the one source must silence it just as pausing all audio did.
    source.pause();
    EXPECT_EQ(output.audibleVoices(), 0);
    source.unPause();
    audio.setMasterVolume(0.5f);
    EXPECT_EQ(output.audibleVoices(), 1);

    speaker.destroy();
    // Destruction takes effect as the frame runs, and the looping voice has to stop with its
    // entity.
    runtime.runFrame(1.0f / 60.0f);
    EXPECT_EQ(output.audibleVoices(), 0);
    EXPECT_FALSE(hasErrors(runtime.log()));
}

} // namespace
} // namespace tf::test
