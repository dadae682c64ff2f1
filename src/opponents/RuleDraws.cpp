// Where a commander's rule draws come from.
#include "opponents/RuleDraws.h"

#include "platform/core/Random.h"

namespace tf {

float RuleDraws::drawReal(Random& rules, float min, float max) const {
    return real ? real(min, max) : rules.range(min, max);
}

int RuleDraws::drawInteger(Random& rules, int min, int max) const {
    return integer ? integer(min, max) : rules.range(min, max);
}

} // namespace tf
