// Reads the length of an OGG file.
#include "platform/audio/ClipHeaders.h"

#include "platform/core/SceneManager.h"

// The one place the vorbis decoder is compiled; only the length is taken from it.
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb/stb_vorbis.h>

namespace tf {

ClipHeader readOggHeader(const std::string& path, std::span<const std::uint8_t> bytes) {
    int error = 0;
    stb_vorbis* vorbis = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr);
    if (!vorbis) throw LoadError(path + ": not an OGG Vorbis sound (decoder error " + std::to_string(error) + ")");
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
    const unsigned frames = stb_vorbis_stream_length_in_samples(vorbis);
    stb_vorbis_close(vorbis);
    // A length of 0 is how the decoder says it found no last page: the file is cut short.
    if (info.sample_rate == 0 || info.channels <= 0 || frames == 0)
        throw LoadError(path + ": OGG sound is damaged (no rate, channels or length)");
    return {static_cast<int>(info.sample_rate), info.channels, static_cast<std::int64_t>(frames)};
}

} // namespace tf
