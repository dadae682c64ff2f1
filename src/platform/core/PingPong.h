// Goes from 0 up to `length` and back down again as t grows, over and over.
#pragma once

#include <cmath>

namespace tf {

// Goes from 0 up to `length` and back down again as t grows, over and over.
inline float pingPong(double t, double length) {
    const double phase = std::fmod(t, 2.0 * length);
    return static_cast<float>(length - std::abs(phase - length));
}

} // namespace tf
