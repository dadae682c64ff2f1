// A sound file (WAV or OGG) with what its header says about it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tf {

class Assets;

// A sound file (WAV or OGG) with what its header says about it. The samples stay encoded:
// only a sound device needs them, and it decodes them into its own format.
struct AudioClip {
    std::string path;
    int sampleRate = 0;
    int channels = 0;
    std::int64_t frames = 0; // samples per channel
    std::vector<std::uint8_t> fileBytes;

    double length() const { return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0.0; }
};

// Reads the header of WAV or OGG bytes; throws LoadError naming the path when they are neither
// or are damaged.
std::shared_ptr<AudioClip> makeAudioClip(const std::string& path, std::vector<std::uint8_t> fileBytes);
// Registers clips with the asset registry: "sounds/click.wav", "music/theme.ogg".
void addAudioClipKind(Assets& assets);

} // namespace tf
