// Reads the header of a WAV file.
#include "platform/audio/ClipHeaders.h"

#include "platform/core/SceneManager.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace tf {

namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;

std::uint32_t u32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t u16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
bool isTag(std::span<const std::uint8_t> b, std::size_t at, const char* tag) {
    return std::memcmp(b.data() + at, tag, 4) == 0;
}

struct Format {
    std::uint16_t tag;
    int channels;
    int sampleRate;
    int blockAlign;
};

} // namespace

ClipHeader readWavHeader(const std::string& path, std::span<const std::uint8_t> bytes) {
    const auto fail = [&](const std::string& why) { return LoadError(path + ": " + why); };
    // The size test comes first so that the tag reads at 0 and 8 stay within the bytes.
    if (bytes.size() < 12 || !isTag(bytes, 0, "RIFF") || !isTag(bytes, 8, "WAVE")) throw fail("not a WAV file");

    std::optional<Format> format;
    // Setting this ends the walk, so a format chunk counts only if it stands before the data.
    std::optional<std::uint64_t> dataSize;
    // Chunks follow one another, each padded to an even size; unknown ones are skipped.
    for (std::size_t at = 12; at + 8 <= bytes.size() && !dataSize;) {
        const std::uint32_t size = u32(bytes, at + 4);
        const std::size_t body = at + 8;
        if (isTag(bytes, at, "fmt ")) {
            if (size < 16 || body + 16 > bytes.size()) throw fail("WAV format chunk is too short");
            format = Format{u16(bytes, body), u16(bytes, body + 2), static_cast<int>(u32(bytes, body + 4)),
                            u16(bytes, body + 12)};
        } else if (isTag(bytes, at, "data")) {
            // Files cut short (a recording that was stopped) still play what they hold.
            dataSize = std::min<std::uint64_t>(size, bytes.size() - body);
        }
        // The size field leaves out the padding byte: a chunk of 5 bytes moves on by 6, one of 6
        // also by 6.
        at = body + size + (size & 1u);
    }
    if (!format) throw fail("WAV file has no format chunk");
    if (!dataSize) throw fail("WAV file has no sound data");
    if (format->tag != kPcm && format->tag != kFloat && format->tag != kExtensible)
        throw fail("compressed WAV sounds are not supported (use PCM WAV or OGG)");
    // A rate too large for int turns negative in the cast and is refused here too; a block size of
    // 0 would divide by zero below.
    if (format->channels <= 0 || format->sampleRate <= 0 || format->blockAlign <= 0)
        throw fail("WAV format chunk holds no channels, rate or frame size");
    // The division drops a partial last frame: 10 bytes at 4 per frame count as 2 frames.
    return {format->sampleRate, format->channels, static_cast<std::int64_t>(*dataSize / format->blockAlign)};
}

} // namespace tf
