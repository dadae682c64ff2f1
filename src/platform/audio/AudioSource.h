// Plays clips on its entity.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundOutput.h"
#include "platform/core/Component.h"
#include "platform/scene/Assets.h"
#include "platform/scene/TypeRegistry.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace tf {

class Audio;

// Plays clips on its entity: one main clip (play, stop, loop) and any number of overlapping
// one-shots. Pitch and loop are taken when a sound starts; volume and mute follow the fields
// while it plays. Switching the source or its entity off stops it; switching it on again plays
// the clip when playOnAwake is set. A source on an entity that survives scene loads plays on.
class AudioSource : public Component {
public:
    AssetRef<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;

    static void reflect(Reflector<AudioSource>& r);

    AudioSource() = default;
    ~AudioSource() override;

    // Starts `clip` from the beginning, replacing the main clip if it was playing.
    void play();
    // Plays a clip once over whatever else this source plays.
    void playOneShot(const AssetRef<AudioClip>& sound, float volumeScale = 1.0f);
    void stop();
    void pause();
    void unPause();

    // True while any of its sounds plays and is not paused by the source itself.
    bool isPlaying() const;
    // Where the main clip is, in seconds of the clip; a loop comes back to 0. 0 when none plays.
    float time() const;

    void onCreate() override;
    void onDestroy() override;
    void onSwitched() override;

private:
    friend class Audio;

    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<const AudioClip> clip;
        // Seconds into the clip. A loop's place is kept as of clockFrame and caught up from the
        // shared clock when asked for, so these change in const calls too.
        mutable double position = 0.0;
        mutable std::uint64_t clockFrame = 0;
        double pitch = 1.0; // a float's value, kept wide for the clock
        float volumeScale = 1.0f;
        bool loop = false;
        bool main = false;
        bool paused = false;
        float heardVolume = 0.0f; // as last given to the output
        double length = 0.0;      // the clip's, in seconds; clips do not change once loaded

        // A loop never ends by itself, so it goes by the shared clock instead of every frame.
        bool onClock() const { return loop && length > 0.0; }
    };

    bool readyToSound();
    void startVoice(std::shared_ptr<const AudioClip> sound, float volumeScale, bool looping, bool main);
    void stopMain();
    float heardVolume(const Voice& voice) const;
    void leaveAudio();
    // Called by Audio at the start of every frame; volumes are followed when its output is heard.
    static void advanceAll(Audio& audio, double seconds);
    template <bool followVolumes>
    static void advanceEach(Audio& audio, double seconds);
    void followGlobalPause(bool paused);
    // Whether the volume or mute may have been set since the voices were given theirs.
    bool volumeMoved() const;
    // The frame of a busy source, one that was switched, or one whose volume or mute may have
    // been set. Leaves it busy unless it is off, or on with only loops playing at heard volumes
    // that are numbers.
    template <bool followVolumes>
    void advanceWithChanges(double seconds, bool& busy);
    void makeBusy();
    // Moves every voice off the clock by a frame, ending those that reach their end; with
    // followVolumes, also hands the output changed heard volumes. True when every voice is a
    // loop and every heard volume a number, so that later frames may skip the source.
    template <bool followVolumes>
    bool moveVoices(double seconds);
    // Brings a loop's place up to the shared clock.
    void catchUp(const Voice& voice) const;
    void catchUpLoops() const;
    std::vector<Voice>::iterator endVoice(std::vector<Voice>::iterator voice);
    // Gives the output the voice's heard volume when it changed; false when it is NaN.
    bool followVolume(Voice& voice);

    Audio* audio_ = nullptr;
    std::size_t ticket_ = 0;
    bool left_ = false; // destroyed: never joins again
    bool live_ = false; // active and enabled when last looked at
    std::vector<Voice> voices_;
    // What the voices' heard volumes were worked out from: while the source is not busy, stays
    // on, and the fields still hold these, a frame has nothing to do.
    float followedVolume_ = 0.0f;
    bool followedMute_ = false;
};

} // namespace tf
