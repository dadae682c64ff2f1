// A small, portable generator (PCG32) so a seed gives the same draws on every machine.
#pragma once

#include <cstdint>

namespace tf {

// A small, portable generator (PCG32) so a seed gives the same draws on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) { reseed(seed); }
    void reseed(std::uint64_t seed);

    std::uint32_t nextU32();
    // Real in [0, 1], both ends possible.
    float value();
    // Real in [min, max], both ends possible.
    float range(float min, float max);
    // Integer in [min, max): the top is excluded; an empty range gives min.
    int range(int min, int max);

private:
    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 0;
};

} // namespace tf
