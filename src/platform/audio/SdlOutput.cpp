// Sound through SDL_mixer, for runs with a sound card.
#include "platform/audio/AudioClip.h"
#include "platform/audio/Resample.h"
#include "platform/audio/SoundOutput.h"
#include "platform/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace tf {

namespace {

// The mix format is fixed (allowed changes 0): SDL converts to whatever the card wants, and
// pitched copies can be made without asking what the samples look like.
constexpr int kMixRate = 44100;
constexpr int kMixChannels = 2;
constexpr int kBufferFrames = 1024;
// Voices heard at once. More can play in the game's state; they stay silent until one ends.
constexpr int kVoiceChannels = 64;

// SDL_mixer drives one device per process; the first runtime that asks gets it.
std::atomic<bool> deviceTaken{false};

int mixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

struct FreeChunk {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, FreeChunk>;

// A clip in the mix format, and the pitched copies made of it so far.
struct DecodedClip {
    struct Pitched {
        std::vector<std::int16_t> samples; // the chunk points into these
        ChunkPtr chunk;
    };
    std::shared_ptr<const AudioClip> clip; // keeps the map's key alive
    ChunkPtr chunk;                        // empty when the clip would not decode
    std::map<long, Pitched> pitched;       // by pitch in hundredths
};

class SdlOutput final : public SoundOutput {
public:
    explicit SdlOutput(Log& log) : log_(log) { voiceOnChannel_.fill(0); }

    ~SdlOutput() override {
        Mix_HaltChannel(-1);
        decoded_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        deviceTaken = false;
    }

    void start(VoiceId voice, const VoiceStart& how) override {
        Mix_Chunk* chunk = chunkFor(how.clip, how.pitch);
        if (!chunk) return;
        const auto free = std::find(voiceOnChannel_.begin(), voiceOnChannel_.end(), VoiceId{0});
        if (free == voiceOnChannel_.end()) {
            if (!warnedFull_) log_.error("audio: all sound channels are busy; new sounds stay silent until one ends");
            warnedFull_ = true;
            return;
        }
        const int channel = static_cast<int>(free - voiceOnChannel_.begin());
        // Silent until pause and volume are set, so a sound started during a pause makes no click.
        Mix_Volume(channel, 0);
        if (Mix_PlayChannel(channel, chunk, how.loop ? -1 : 0) < 0) {
            log_.error(std::string("audio: cannot play ") + how.clip->path + ": " + Mix_GetError());
            return;
        }
        if (how.paused) Mix_Pause(channel);
        Mix_Volume(channel, mixVolume(how.volume));
        *free = voice;
    }

    void stop(VoiceId voice) override {
        if (const int channel = channelOf(voice); channel >= 0) {
            Mix_HaltChannel(channel);
            voiceOnChannel_[static_cast<std::size_t>(channel)] = 0;
        }
    }

    void setVolume(VoiceId voice, float volume) override {
        if (const int channel = channelOf(voice); channel >= 0) Mix_Volume(channel, mixVolume(volume));
    }

    void setPaused(VoiceId voice, bool paused) override {
        const int channel = channelOf(voice);
        if (channel < 0) return;
        if (paused)
            Mix_Pause(channel);
        else
            Mix_Resume(channel);
    }

    void setMasterVolume(float volume) override { Mix_MasterVolume(mixVolume(volume)); }

    int audibleVoices() const override {
        int count = 0;
        for (int channel = 0; channel < kVoiceChannels; ++channel)
            if (voiceOnChannel_[static_cast<std::size_t>(channel)] != 0 && Mix_Playing(channel) && !Mix_Paused(channel))
                ++count;
        return count;
    }

private:
    int channelOf(VoiceId voice) const {
        const auto it = std::find(voiceOnChannel_.begin(), voiceOnChannel_.end(), voice);
        return it == voiceOnChannel_.end() ? -1 : static_cast<int>(it - voiceOnChannel_.begin());
    }

    Mix_Chunk* chunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch) {
        auto [it, fresh] = decoded_.try_emplace(clip.get());
        DecodedClip& decoded = it->second;
        if (fresh) {
            decoded.clip = clip;
            const std::vector<std::uint8_t>& bytes = clip->fileBytes;
            decoded.chunk.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
            if (!decoded.chunk) log_.error("audio: cannot decode " + clip->path + ": " + Mix_GetError());
        }
        if (!decoded.chunk) return nullptr;
        // Pitch is rounded to hundredths so that jittered pitches share their copies.
        const long hundredths = std::lround(pitch * 100.0f);
        if (hundredths == 100) return decoded.chunk.get();
        auto [pitchedIt, made] = decoded.pitched.try_emplace(hundredths);
        DecodedClip::Pitched& pitched = pitchedIt->second;
        if (made) {
            const std::span<const std::int16_t> samples(reinterpret_cast<const std::int16_t*>(decoded.chunk->abuf),
                                                        decoded.chunk->alen / sizeof(std::int16_t));
            pitched.samples = resampleFrames(samples, kMixChannels, static_cast<double>(hundredths) / 100.0);
            if (!pitched.samples.empty())
                pitched.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(pitched.samples.data()),
                                                      static_cast<Uint32>(pitched.samples.size() * sizeof(std::int16_t))));
        }
        return pitched.chunk.get();
    }

    Log& log_;
    std::array<VoiceId, kVoiceChannels> voiceOnChannel_{}; // 0: the channel is free
    std::map<const AudioClip*, DecodedClip> decoded_;
    bool warnedFull_ = false;
};

// Whether any sound server or card could answer. When none can, SDL would still try ALSA,
// whose library writes a dozen lines to stderr before failing: the device is not asked for.
// Anything that may route sound elsewhere (a named driver, an ALSA configuration) counts.
bool soundDeviceReachable() {
    if (std::getenv("SDL_AUDIODRIVER") != nullptr || std::getenv("PULSE_SERVER") != nullptr) return true;
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> places = {"/etc/asound.conf", "/var/run/pulse/native", "/dev/dsp"};
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
        places.emplace_back(fs::path(runtime) / "pulse/native");
        places.emplace_back(fs::path(runtime) / "pipewire-0");
    }
    if (const char* home = std::getenv("HOME")) places.emplace_back(fs::path(home) / ".asoundrc");
    for (const fs::path& place : places)
        if (fs::exists(place, ec)) return true;
    for (fs::directory_iterator it("/dev/snd", ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().starts_with("pcm")) return true;
    return false;
}

} // namespace

std::unique_ptr<SoundOutput> openDeviceOutput(Log& log) {
    if (deviceTaken.exchange(true)) {
        log.error("audio: the sound device is in use by another runtime; this one stays silent");
        return nullptr;
    }
    const auto fail = [&log](const std::string& why) {
        log.error("audio: " + why + "; sounds stay silent");
        deviceTaken = false;
        return std::unique_ptr<SoundOutput>();
    };
    if (!soundDeviceReachable()) return fail("no sound card or sound server found");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(std::string("no audio driver (") + SDL_GetError() + ")");
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudioDevice(kMixRate, AUDIO_S16SYS, kMixChannels, kBufferFrames, nullptr, 0) != 0) {
        const std::string reason = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail("no sound device opened (" + reason + ")");
    }
    Mix_AllocateChannels(kVoiceChannels);
    return std::make_unique<SdlOutput>(log);
}

} // namespace tf
