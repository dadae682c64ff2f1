// WAV files written for the audio tests.
#pragma once

#include "support/TestRuntime.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tf::test {

// The shape of a WAV file written for a test; the samples are a plain buzz.
struct WavShape {
    int sampleRate = 8000;
    int channels = 1;
    int bitsPerSample = 16;
    std::int64_t frames = 4000;
    std::uint16_t formatTag = 1; // PCM
    bool oddChunkBeforeData = false; // an unknown chunk of odd size, padded as files do
};

std::vector<std::uint8_t> wavBytes(const WavShape& shape);
void writeWav(const std::filesystem::path& file, const WavShape& shape);

// An assets folder holding a few generated clips:
//   sounds/half.wav  0.5 s, sounds/tenth.wav 0.1 s, music/second.wav 1 s, sounds/tone.ogg 0.25 s.
class SoundAssets {
public:
    SoundAssets();
    std::string root() const { return folder_.path().string(); }

private:
    ScratchDir folder_;
};

} // namespace tf::test
