// What a sound file's header tells without decoding the sound.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tf {

// What a sound file's header tells without decoding the sound.
struct ClipHeader {
    int sampleRate = 0;
    int channels = 0;
    std::int64_t frames = 0;
};

// Each throws LoadError naming the path when the bytes are not a file of its kind.
ClipHeader readWavHeader(const std::string& path, std::span<const std::uint8_t> bytes);
ClipHeader readOggHeader(const std::string& path, std::span<const std::uint8_t> bytes);

} // namespace tf
