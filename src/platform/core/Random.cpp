// A small, portable generator (PCG32) so a seed gives the same draws on every machine.
#include "platform/core/Random.h"

namespace tf {

void Random::reseed(std::uint64_t seed) {
    state_ = 0;
    // An odd increment gives the state its full period of 2^64.
    increment_ = (seed << 1u) | 1u;
    nextU32();
    state_ += 0x853c49e6748fea9bULL ^ seed;
    nextU32();
}

std::uint32_t Random::nextU32() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + increment_;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    // The mask keeps a rot of 0 from shifting left by 32, which is undefined.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

float Random::value() {
    // Divide by 2^32 - 1 so that both 0 and 1 are reachable.
    return static_cast<float>(static_cast<double>(nextU32()) / 4294967295.0);
}

float Random::range(float min, float max) {
    return static_cast<float>(min + (static_cast<double>(max) - min) * (nextU32() / 4294967295.0));
}

int Random::range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // For range(0, 6), a draw of 2^31 gives 3 and the largest draw gives 5.
    return static_cast<int>(min + static_cast<std::int64_t>((nextU32() * span) >> 32u));
}

} // namespace tf
