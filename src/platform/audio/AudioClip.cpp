// A sound file (WAV or OGG) with what its header says about it.
#include "platform/audio/AudioClip.h"

#include "platform/audio/ClipHeaders.h"
#include "platform/scene/Assets.h"

#include <cstring>

namespace tf {

namespace {
bool startsWith(const std::vector<std::uint8_t>& bytes, const char* magic) {
    const std::size_t n = std::strlen(magic);
    // The size is tested first, so a file shorter than the mark is never read past its end; an
    // empty one matches neither kind.
    return bytes.size() >= n && std::memcmp(bytes.data(), magic, n) == 0;
}
} // namespace

std::shared_ptr<AudioClip> makeAudioClip(const std::string& path, std::vector<std::uint8_t> fileBytes) {
    // Files are told apart by their first bytes, not by their names.
    ClipHeader header;
    if (startsWith(fileBytes, "RIFF"))
        header = readWavHeader(path, fileBytes);
    else if (startsWith(fileBytes, "OggS"))
        header = readOggHeader(path, fileBytes);
    else
        throw LoadError(path + ": not a WAV or OGG sound");
    auto clip = std::make_shared<AudioClip>();
    clip->path = path;
    clip->sampleRate = header.sampleRate;
    clip->channels = header.channels;
    clip->frames = header.frames;
    clip->fileBytes = std::move(fileBytes);
    return clip;
}

void addAudioClipKind(Assets& assets) {
    assets.addKind<AudioClip>([](Assets& a, const std::string& path) {
        const std::string text = readTextFile(a.fullPath(path));
        // Each char keeps its eight bits as it becomes a byte. The clip gets the path as asked
        // for, not the full one.
        return makeAudioClip(path, std::vector<std::uint8_t>(text.begin(), text.end()));
    });
}

} // namespace tf
