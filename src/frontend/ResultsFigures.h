// The base money of a battle from its tallies, before the verdict's rules.
#pragma once

#include <string>

namespace tf {

// The base money of a battle from its tallies, before the verdict's rules.
float baseMoney(int unitDestroyed, int unitLost, int baseCaptured, int baseLost, int successfullRetreat);
// Money as the panel writes it: up to seven significant digits, no trailing zeros.
std::string moneyText(float money);

} // namespace tf
