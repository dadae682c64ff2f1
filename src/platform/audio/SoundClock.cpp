// One frame of a voice's clock, the same for every voice.
#include "platform/audio/SoundClock.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace tf {

double wrappedLoop(double position, double length) {
    // The tolerance can wrap a position just short of the end: 0.9999995 with length 1 gives
    // -0.0000005, which the clamp turns into 0.
    return std::max(0.0, position - length * std::floor((position + kVoiceEndTolerance) / length));
}

void SoundClock::tick(double seconds) {
    // Compared bit for bit: a run must move every voice exactly as its frames would have.
    if (!runs_.empty() && std::bit_cast<std::uint64_t>(runs_.back().seconds) == std::bit_cast<std::uint64_t>(seconds))
        runs_.back().end = ++now_;
    else
        runs_.push_back({seconds, ++now_});
}

double SoundClock::caughtUp(double position, std::uint64_t since, double pitch, bool paused, double length) const {
    std::uint64_t frame = since;
    // Runs that end at or before `since` add nothing, because `frame` already stands at their end.
    for (const Run& run : runs_) {
        const double step = run.seconds * pitch;
        for (; frame < run.end; ++frame) {
            position = movedVoice(position, step, paused);
            if (reachedEnd(position, length)) position = wrappedLoop(position, length);
        }
    }
    return position;
}

} // namespace tf
