// Where a commander's rule draws come from.
#pragma once

#include <functional>

namespace tf {

class Random;

// Where a commander's rule draws come from. Left empty, they come from the runtime's rules
// source in the order the commander makes them; tests put in fixed values instead.
struct RuleDraws {
    std::function<float(float min, float max)> real;  // [min, max], both ends possible
    std::function<int(int min, int max)> integer;     // [min, max), the top excluded

    float drawReal(Random& rules, float min, float max) const;
    int drawInteger(Random& rules, int min, int max) const;
};

} // namespace tf
