// Where sound goes: the sound card through SDL_mixer, or nowhere.
#pragma once

#include <cstdint>
#include <memory>

namespace tf {

class Log;
struct AudioClip;

using VoiceId = std::uint64_t;

// How a voice sounds when it starts. Pitch and loop hold for the voice's life.
struct VoiceStart {
    std::shared_ptr<const AudioClip> clip;
    float pitch = 1.0f;
    bool loop = false;
    float volume = 1.0f;
    bool paused = false;
};

// Where voices become sound. The Audio service keeps every voice's playing state on the frame
// clock and tells the output what to do, so an output only makes noise and never decides when
// a sound ends: a run with a sound card and one without see the same game.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual void start(VoiceId voice, const VoiceStart& how) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0; // 0..1
    virtual void setPaused(VoiceId voice, bool paused) = 0;
    virtual void setMasterVolume(float volume) = 0;          // 0..1, scales the whole mix
    // Voices that are making sound right now: started, not paused, not stopped.
    virtual int audibleVoices() const = 0;
    // False for an output that is never heard, whatever it is told: the frame need not follow
    // the voices' volumes for it.
    virtual bool heard() const { return true; }
};

// For headless runs and machines without a sound card.
std::unique_ptr<SoundOutput> makeSilentOutput();
// The sound device through SDL_mixer; nullptr, with the reason in the log, when none opens.
std::unique_ptr<SoundOutput> openDeviceOutput(Log& log);

} // namespace tf
