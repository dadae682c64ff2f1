// One frame of a voice's clock, the same for every voice.
#pragma once

#include <cstdint>
#include <vector>

namespace tf {

// One frame of a voice's clock, the same for every voice: moved by its step unless paused, and
// at its end (within the float tolerance of frame times) when `reachedEnd` says so. A loop then
// comes back by whole lengths.
inline constexpr double kVoiceEndTolerance = 1e-6;
inline double movedVoice(double position, double step, bool paused) { return paused ? position : position + step; }
inline bool reachedEnd(double position, double length) { return position + kVoiceEndTolerance >= length; }
double wrappedLoop(double position, double length);

// The seconds sound moved by at every frame since the oldest voice still waiting on them. A
// looping voice never ends by itself, so rather than being moved every frame it is caught up
// from these when its place is asked for, frame by frame exactly as it would have moved. Equal
// frames are kept as one run, so a steady frame rate keeps next to nothing.
class SoundClock {
public:
    std::uint64_t now() const { return now_; }
    void tick(double seconds);
    // The place a loop reaches by now from where it stood at frame `since`.
    double caughtUp(double position, std::uint64_t since, double pitch, bool paused, double length) const;
    // Too many runs kept: every loop should be caught up and the runs forgotten.
    bool full() const { return runs_.size() >= kMaxRuns; }
    void forget() { runs_.clear(); }

private:
    static constexpr std::size_t kMaxRuns = 64;
    struct Run {
        double seconds;
        std::uint64_t end; // the frames before this one, back to the previous run's end
    };
    std::vector<Run> runs_;
    std::uint64_t now_ = 0;
};

} // namespace tf
