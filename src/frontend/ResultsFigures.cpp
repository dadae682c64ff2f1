// The base money of a battle from its tallies, before the verdict's rules.
#include "frontend/ResultsFigures.h"

#include <cstdio>

namespace tf {

float baseMoney(int unitDestroyed, int unitLost, int baseCaptured, int baseLost, int successfullRetreat) {
    return static_cast<float>(unitDestroyed) * 1.1f - static_cast<float>(unitLost) +
           static_cast<float>(30 * baseCaptured) - static_cast<float>(15 * baseLost) +
           static_cast<float>(18 * successfullRetreat);
}

std::string moneyText(float money) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(money));
    return text;
}

} // namespace tf
