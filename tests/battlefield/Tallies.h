// The battle's five tallies as one value, to read from the match state or to set it.
#pragma once

#include "opponents/gameManager.h"
#include "platform/core/Runtime.h"

#include <ostream>

namespace tf::test {

// The battle's five tallies as one value, to read from the match state or to set it.
struct Tallies {
    // talliesOf fills these by position. They are all int, so a changed order would still compile
    // and silently swap counts.
    int unitDestroyed = 0;
    int unitLost = 0;
    int baseCaptured = 0;
    int baseLost = 0;
    int successfullRetreat = 0;
    bool operator==(const Tallies&) const = default;
};

inline Tallies talliesOf(Runtime& rt) {
    const gameManager::Statics& m = rt.shared<gameManager>();
    return {m.unitDestroyed, m.unitLost, m.baseCaptured, m.baseLost, m.successfullRetreat};
}

inline void setTallies(Runtime& rt, const Tallies& t) {
    gameManager::Statics& m = rt.shared<gameManager>();
    m.unitDestroyed = t.unitDestroyed;
    m.unitLost = t.unitLost;
    m.baseCaptured = t.baseCaptured;
    m.baseLost = t.baseLost;
    m.successfullRetreat = t.successfullRetreat;
}

inline std::ostream& operator<<(std::ostream& out, const Tallies& t) {
    return out << "{destroyed " << t.unitDestroyed << ", lost " << t.unitLost << ", captured " << t.baseCaptured
               << ", base lost " << t.baseLost << ", retreats " << t.successfullRetreat << "}";
}

} // namespace tf::test
