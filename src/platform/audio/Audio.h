// Sound for one runtime: the master volume, the global pause and the playing voices.
#pragma once

#include "platform/audio/SoundClock.h"
#include "platform/audio/SoundOutput.h"
#include "platform/core/Service.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace tf {

class AudioSource;
class Runtime;

// Sound for one runtime: the master volume, the global pause, and the clock that moves every
// source's voices. That clock is the frame's unscaled time, read at the start of each frame
// whether or not a sound device is open, so a headless run and a windowed one see the same
// playing state. A time scale of 0 does not stop sound; the global pause does.
class Audio : public Service {
public:
    Audio(Runtime& runtime, std::unique_ptr<SoundOutput> output);

    float masterVolume() const { return masterVolume_; }
    void setMasterVolume(float volume); // held to 0..1
    bool paused() const { return paused_; }
    // Holds every voice where it is; sounds started meanwhile wait as well.
    void setPaused(bool paused);

    const SoundOutput& output() const { return *output_; }

    void beginFrame() override;

private:
    friend class AudioSource;
    // A source's ticket is its place in the list; closing the gaps hands out new ones.
    std::size_t join(AudioSource& source);
    void leave(std::size_t ticket);
    void closeGaps();
    // Catches every loop up with the clock before it forgets what it kept.
    void settleClock();
    VoiceId newVoiceId() { return ++lastVoice_; }

    Runtime& runtime_;
    std::unique_ptr<SoundOutput> output_;
    bool heard_; // the output's, which never changes
    SoundClock clock_;
    float masterVolume_ = 1.0f;
    bool paused_ = false;
    VoiceId lastVoice_ = 0;
    // A source in the order they joined, and whether its frame has work to do; a gap where one
    // left has none and is always busy, so that a frame's quiet sources cost one look.
    struct Slot {
        AudioSource* source;
        bool busy;
    };
    std::vector<Slot> sources_;
    std::size_t gaps_ = 0;
};

} // namespace tf
