// Whether the enemy needs a reinforcement wave.
#pragma once

namespace tf {

// Whether the enemy needs a reinforcement wave, from its bases, the player's bases and the
// troops the enemy holds in all its bases. A side down to one base always does.
bool waveIsNecessary(int enemyBases, int playerBases, int enemyUnits);

} // namespace tf
