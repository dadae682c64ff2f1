// The base money of a battle from its tallies, before the verdict's rules.
#include "frontend/ResultsFigures.h"

#include <cstdio>

namespace tf {

float baseMoney(int unitDestroyed, int unitLost, int baseCaptured, int baseLost, int successfullRetreat) {
    // Products in float, where extreme counts cannot overflow; exact for every count a board has.
    return static_cast<float>(unitDestroyed) * 1.1f - static_cast<float>(unitLost) +
           30.0f * static_cast<float>(baseCaptured) - 15.0f * static_cast<float>(baseLost) +
           18.0f * static_cast<float>(successfullRetreat);
}

std::string moneyText(float money) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(money));
    return text;
}

} // namespace tf
