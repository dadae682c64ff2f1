// Plays interleaved 16-bit frames faster or slower by linear interpolation.
#include "platform/audio/Resample.h"

#include <algorithm>
#include <cmath>

namespace tf {

std::vector<std::int16_t> resampleFrames(std::span<const std::int16_t> samples, int channels, double speed) {
    if (channels <= 0 || speed <= 0.0) return {};
    const auto width = static_cast<std::size_t>(channels);
    const std::size_t inFrames = samples.size() / width;
    if (inFrames == 0) return {};
    const auto outFrames = static_cast<std::size_t>(std::floor(static_cast<double>(inFrames) / speed));
    std::vector<std::int16_t> out(outFrames * width);
    for (std::size_t frame = 0; frame < outFrames; ++frame) {
        const double source = static_cast<double>(frame) * speed;
        const auto first = static_cast<std::size_t>(source);
        // The last frame has no next one and blends with itself: 4 frames at speed 0.5 give 8, and
        // the last of those reads at 3.5, from frame 3 twice.
        const std::size_t second = std::min(first + 1, inFrames - 1);
        const double t = source - static_cast<double>(first);
        for (std::size_t c = 0; c < width; ++c) {
            const double a = samples[first * width + c];
            const double b = samples[second * width + c];
            // A blend lies between its two samples, so it fits 16 bits: 100 and 200 at t = 0.5
            // give 150.
            out[frame * width + c] = static_cast<std::int16_t>(std::lround(a + (b - a) * t));
        }
    }
    return out;
}

} // namespace tf
