// Plays interleaved 16-bit frames faster or slower by linear interpolation.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tf {

// Plays interleaved 16-bit frames at `speed` times their rate by linear interpolation: speed 2
// gives half as many frames, an octave up. SDL_mixer has no pitch of its own.
std::vector<std::int16_t> resampleFrames(std::span<const std::int16_t> samples, int channels, double speed);

} // namespace tf
