// Tests of volumes: the sources', the master volume and the pause.
#include "WavBytes.h"

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/scene/Assets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace tf::test {
namespace {

// Remembers what the Audio service last told it about each voice.
class RecordingOutput final : public SoundOutput {
public:
    std::map<VoiceId, float> volumes;
    int volumeCalls = 0;

    void start(VoiceId voice, const VoiceStart& how) override { volumes[voice] = how.volume; }
    void stop(VoiceId voice) override { volumes.erase(voice); }
    void setVolume(VoiceId voice, float volume) override {
        volumes[voice] = volume;
        ++volumeCalls;
    }
    void setPaused(VoiceId, bool) override {}
    void setMasterVolume(float) override {}
    int audibleVoices() const override { return static_cast<int>(volumes.size()); }
};

class AudioVolume : public ::testing::Test {
protected:
    // Declared before runtime, which takes its root, so the folder object is built first and
    // destroyed last.
    SoundAssets sounds;
    Runtime runtime{Runtime::Options{.assetsDir = sounds.root()}};
    Assets& assets = runtime.addService(std::make_unique<Assets>(runtime, sounds.root()));
    // Not owned: SetUp moves the recorder into the Audio service and keeps this pointer to look
    // inside it.
    RecordingOutput* output = nullptr;
    AudioSource* source = nullptr;

    void SetUp() override {
        addAudioClipKind(assets);
        auto recording = std::make_unique<RecordingOutput>();
        output = recording.get();
        runtime.addService(std::make_unique<Audio>(runtime, std::move(recording)));
        source = &runtime.scene().createEntity("speaker").addComponent<AudioSource>();
        source->clip = {"music/second.wav", assets.load<AudioClip>("music/second.wav")};
        source->loop = true;
        source->play();
        frames(10); // long enough for the source to settle into its quiet frames
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) runtime.runFrame(1.0f / 60.0f);
    }
    std::vector<float> heard() const {
        std::vector<float> all;
        for (const auto& [voice, volume] : output->volumes) all.push_back(volume);
        return all;
    }
};

TEST_F(AudioVolume, FieldsSetAfterQuietFramesReachTheOutputAtTheNextFrame) {
    // Mute wins over volume, so 0.5 muted is heard as 0, and a volume of 3 is held to 1.
    const struct {
        float volume;
        bool mute;
        float heard;
    } steps[] = {{0.5f, false, 0.5f}, {0.5f, true, 0.0f}, {0.25f, false, 0.25f}, {3.0f, false, 1.0f}, {1.0f, false, 1.0f}};
    for (const auto& s : steps) {
        SCOPED_TRACE(testing::Message() << s.volume << (s.mute ? " muted" : ""));
        source->volume = s.volume;
        source->mute = s.mute;
        frames(1);
        EXPECT_EQ(heard(), std::vector<float>{s.heard});
        const int calls = output->volumeCalls;
        frames(5);
        EXPECT_EQ(output->volumeCalls, calls) << "nothing changed, nothing told";
    }
}

TEST_F(AudioVolume, AVoiceStartedAtAPassingVolumeFollowsTheFieldsBack) {
    // Set, started at, and set back before a frame looks: the older voice never heard 0.2.
    source->volume = 0.2f;
    // The one-shot starts at 0.2 while the loop was last told 1, so the next frame must raise the
    // new voice even though the fields again match what the older one has.
    source->playOneShot(source->clip);
    source->volume = 1.0f;
    frames(1);
    EXPECT_EQ(heard(), (std::vector<float>{1.0f, 1.0f}));
}

TEST_F(AudioVolume, ANanVolumeIsToldEveryFrameAsBefore) {
    source->volume = std::nanf("");
    frames(1);
    // NaN compares unequal even to itself, so it counts as a change each time: one voice over
    // three frames gives three more calls.
    const int calls = output->volumeCalls;
    frames(3);
    EXPECT_EQ(output->volumeCalls, calls + 3);
    source->volume = 0.5f;
    frames(1);
    EXPECT_EQ(heard(), std::vector<float>{0.5f});
}

} // namespace
} // namespace tf::test
