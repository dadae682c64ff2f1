// Whether the enemy needs a reinforcement wave.
#include "opponents/WaveDecision.h"

namespace tf {

bool waveIsNecessary(int enemyBases, int playerBases, int enemyUnits) {
    if (enemyBases < 2) return true;
    // Holding more than half the player's count of bases, the enemy makes do with fewer troops.
    const int enough = enemyBases > playerBases / 2 ? 15 : 20;
    return enemyUnits <= enough;
}

} // namespace tf
