// WAV files written for the audio tests.
#include "WavBytes.h"

#include <fstream>
#include <string_view>

namespace tf::test {

namespace {
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void putBytes(std::vector<std::uint8_t>& out, std::string_view bytes) {
    for (const char c : bytes) out.push_back(static_cast<std::uint8_t>(c));
}
} // namespace

std::vector<std::uint8_t> wavBytes(const WavShape& shape) {
    const int blockAlign = shape.channels * shape.bitsPerSample / 8;
    const auto dataSize = static_cast<std::uint32_t>(shape.frames * blockAlign);
    std::vector<std::uint8_t> out;
    putBytes(out, "RIFF");
    put32(out, 0); // filled in below
    putBytes(out, "WAVE");
    putBytes(out, "fmt ");
    put32(out, 16);
    put16(out, shape.formatTag);
    put16(out, static_cast<std::uint16_t>(shape.channels));
    put32(out, static_cast<std::uint32_t>(shape.sampleRate));
    put32(out, static_cast<std::uint32_t>(shape.sampleRate * blockAlign));
    put16(out, static_cast<std::uint16_t>(blockAlign));
    put16(out, static_cast<std::uint16_t>(shape.bitsPerSample));
    if (shape.oddChunkBeforeData) {
        putBytes(out, "LIST");
        // The size counts the three content bytes but not the pad byte that follows.
        put32(out, 3);
        // The explicit length keeps the trailing zero, which a plain C string conversion would
        // drop.
        putBytes(out, std::string_view("abc\0", 4)); // three bytes and the pad byte
    }
    putBytes(out, "data");
    put32(out, dataSize);
    // The byte flips every 16 bytes; in 16-bit mono that is eight samples at -16192, then eight at
    // 16448.
    for (std::uint32_t i = 0; i < dataSize; ++i) out.push_back(static_cast<std::uint8_t>((i / 16) % 2 ? 0x40 : 0xC0));
    // Leaves out the tag and the size field itself: half.wav has 8044 bytes, so this is 8036.
    const auto riffSize = static_cast<std::uint32_t>(out.size() - 8);
    for (int i = 0; i < 4; ++i) out[4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(riffSize >> (8 * i));
    return out;
}

void writeWav(const std::filesystem::path& file, const WavShape& shape) {
    // An ofstream creates no folders, so the parent must exist first.
    std::filesystem::create_directories(file.parent_path());
    const std::vector<std::uint8_t> bytes = wavBytes(shape);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

SoundAssets::SoundAssets() {
    const std::filesystem::path& root = folder_.path();
    writeWav(root / "sounds/half.wav", {.frames = 4000});
    writeWav(root / "sounds/tenth.wav", {.frames = 800});
    writeWav(root / "music/second.wav", {.sampleRate = 22050, .channels = 2, .frames = 22050});
    // Relies on the sounds folder already made by the writeWav calls above.
    std::filesystem::copy_file(std::string(TWOFRONTS_FIXTURES_DIR) + "/audio/tone.ogg", root / "sounds/tone.ogg");
}

} // namespace tf::test
