// Tests of sound clips: WAV and OGG headers and lengths.
#include "WavBytes.h"

#include "platform/audio/AudioClip.h"
#include "platform/scene/Assets.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <fstream>

namespace tf::test {
namespace {

// The stream-buffer iterators copy raw bytes without skipping whitespace. A file that cannot be
// opened gives an empty vector and no error.
std::vector<std::uint8_t> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The length is in seconds, frames divided by sample rate: 4000 / 8000 = 0.5.
struct WavCase {
    const char* what;
    WavShape shape;
    double length;
};

// A frame holds one sample for each channel, so the stereo case still lasts 11025 / 22050 = 0.5 s.
// Format tag 3 marks float samples. RIFF pads chunks of odd size to an even length, so a reader
// that forgets the pad byte would miss the data chunk after the odd one.
TEST(AudioClip, WavHeadersGiveRateChannelsAndLength) {
    const WavCase cases[] = {
        {"mono 16-bit", {.sampleRate = 8000, .frames = 4000}, 0.5},
        {"stereo 8-bit", {.sampleRate = 22050, .channels = 2, .bitsPerSample = 8, .frames = 11025}, 0.5},
        {"float", {.sampleRate = 48000, .bitsPerSample = 32, .frames = 12000, .formatTag = 3}, 0.25},
        {"odd chunk before the data", {.sampleRate = 8000, .frames = 800, .oddChunkBeforeData = true}, 0.1},
        {"no samples", {.sampleRate = 8000, .frames = 0}, 0.0},
    };
    for (const WavCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto clip = makeAudioClip("sounds/case.wav", wavBytes(c.shape));
        EXPECT_EQ(clip->sampleRate, c.shape.sampleRate);
        EXPECT_EQ(clip->channels, c.shape.channels);
        EXPECT_EQ(clip->frames, c.shape.frames);
        EXPECT_DOUBLE_EQ(clip->length(), c.length);
        EXPECT_EQ(clip->path, "sounds/case.wav");
    }
}

TEST(AudioClip, CutShortWavKeepsTheSamplesItHolds) {
    std::vector<std::uint8_t> bytes = wavBytes({.sampleRate = 8000, .frames = 4000});
    // The header still promises 4000 frames, but 2000 remain, and 2000 / 8000 = 0.25 s. The length
    // must come from the bytes present.
    bytes.resize(bytes.size() - 2000 * 2); // half the 16-bit samples are gone
    EXPECT_DOUBLE_EQ(makeAudioClip("sounds/cut.wav", bytes)->length(), 0.25);
}

TEST(AudioClip, OggLengthComesFromTheStream) {
    // Made with: sox -n -r 8000 -c 1 tone.ogg synth 0.25 sine 440
    const auto clip = makeAudioClip("sounds/tone.ogg", fileBytes(std::string(TWOFRONTS_FIXTURES_DIR) + "/audio/tone.ogg"));
    EXPECT_EQ(clip->sampleRate, 8000);
    EXPECT_EQ(clip->channels, 1);
    // 0.25 s at 8000 frames a second.
    EXPECT_EQ(clip->frames, 2000);
    EXPECT_DOUBLE_EQ(clip->length(), 0.25);
}

TEST(AudioClip, DamagedFilesAreRefusedWithTheirPath) {
    const std::vector<std::uint8_t> wav = wavBytes({});
    const std::vector<std::uint8_t> ogg = fileBytes(std::string(TWOFRONTS_FIXTURES_DIR) + "/audio/tone.ogg");
    std::vector<std::uint8_t> noWave = wav;
    // Bytes 8 to 11 hold the "WAVE" tag, after "RIFF" and the size.
    noWave[8] = 'X';
    std::vector<std::uint8_t> noData = wav;
    noData[36] = 'X'; // the data chunk's tag
    std::vector<std::uint8_t> noFormat = wav;
    noFormat[12] = 'X'; // the format chunk's tag
    std::vector<std::uint8_t> zeroRate = wav;
    // The sample rate takes four bytes from offset 24, inside the format chunk that starts at 12.
    // These offsets hold for the plain shape, with no extra chunk in between.
    std::fill(zeroRate.begin() + 24, zeroRate.begin() + 28, 0);
    // Needs a fixture of at least 200 bytes; the start survives, so the data is still recognised
    // as OGG.
    std::vector<std::uint8_t> truncatedOgg(ogg.begin(), ogg.begin() + 200);

    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* message;
    } cases[] = {
        {"empty", {}, "not a WAV or OGG sound"},
        {"text", {'h', 'e', 'l', 'l', 'o'}, "not a WAV or OGG sound"},
        {"RIFF but not WAVE", noWave, "not a WAV file"},
        {"no data chunk", noData, "no sound data"},
        {"no format chunk", noFormat, "no format chunk"},
        {"zero rate", zeroRate, "no channels, rate or frame size"},
        {"compressed", wavBytes({.formatTag = 2}), "compressed WAV"},
        {"cut-off OGG", truncatedOgg, "OGG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            makeAudioClip("sounds/bad.wav", c.bytes);
            // Reached just when nothing was thrown. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const LoadError& e) {
            // The path must come first, followed by a colon, so a message tells which file was
            // refused.
            EXPECT_NE(std::string(e.what()).find("sounds/bad.wav: "), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(AudioClip, AssetsLoadClipsOnceByPath) {
    // Declared before the runtime so that it is destroyed after it.
    SoundAssets sounds;
    TestRuntime t(sounds.root());
    Assets& assets = t->service<Assets>();
    const auto half = assets.load<AudioClip>("sounds/half.wav");
    EXPECT_DOUBLE_EQ(half->length(), 0.5);
    // Compares the pointers: the second load must hand back the same clip, not an equal copy.
    EXPECT_EQ(assets.load<AudioClip>("sounds/half.wav"), half);
    EXPECT_DOUBLE_EQ(assets.load<AudioClip>("music/second.wav")->length(), 1.0);
    EXPECT_THROW(assets.load<AudioClip>("sounds/missing.wav"), LoadError);
}

} // namespace
} // namespace tf::test
