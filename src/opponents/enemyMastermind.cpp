// The enemy side's commander.
#include "opponents/enemyMastermind.h"

#include "battlefield/baseManager.h"
#include "opponents/BoolListCodec.h"
#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/scene/AssetCodec.h"

namespace tf {

namespace {

// The enemy attacks the player on a target draw of 0.4 or more and the outlanders below it.
constexpr CommanderProfile kEnemy{baseSide::enemy,        troopSide::enemy, 2.0, &gameManager::Statics::enemyLost,
                                  0.4f,                   baseSide::captured, baseSide::outlander};

int truncated(float amount) { return static_cast<int>(amount); }

} // namespace

// Both fields belong to Commander, so they are set in the body and not in the initializer list.
// They are reflected as well, which makes these starting values and not constants.
enemyMastermind::enemyMastermind() : Commander(kEnemy) {
    checkPeriod = 5.0f;
    chanceForWildSelection = 0.1f;
}

void enemyMastermind::reflect(Reflector<enemyMastermind>& r) {
    r.field("troops", &enemyMastermind::troops)
        .field("waveCircle", &enemyMastermind::waveCircle)
        .field("sirenPlane", &enemyMastermind::sirenPlane)
        .field("canCheckGameStatus", &enemyMastermind::canCheckGameStatus)
        .field("checkPeriod", &enemyMastermind::checkPeriod)
        .field("chanceForWildSelection", &enemyMastermind::chanceForWildSelection)
        .field("useNewWave", &enemyMastermind::useNewWave)
        .field("newWaveStartSleep", &enemyMastermind::newWaveStartSleep)
        .field("waveSendCooldown", &enemyMastermind::waveSendCooldown)
        .field("waveSendCooldownDelay", &enemyMastermind::waveSendCooldownDelay)
        .field("numberOfWaves", &enemyMastermind::numberOfWaves)
        .field("wavesPower", &enemyMastermind::wavesPower)
        .field("wavesSendFlag", &enemyMastermind::wavesSendFlag)
        .field("totalUnitInAllBases", &enemyMastermind::totalUnitInAllBases);
    reflectTurnFields(r);
    reflectTurnOperations(r);
    r.operation("sendWave", &enemyMastermind::sendWave)
        .operation("activateWaveCooldown", &enemyMastermind::activateWaveCooldown)
        .operation("createWave", &enemyMastermind::createWave);
}

// The shared Statics is handed back as its BaseCensus part, so every enemy commander in a run
// works on the same lists.
BaseCensus& enemyMastermind::census() { return runtime().shared<enemyMastermind>(); }

void enemyMastermind::getGameStatus() {
    // Cleared on each call, so the sum does not build up from turn to turn and stays 0 while
    // useNewWave is off.
    totalUnitInAllBases = 0;
    Commander::getGameStatus();
    // The enemy's strength only matters to the waves.
    if (!useNewWave) return;
    for (const EntityHandle& base : census().totalEnemyBase)
        totalUnitInAllBases += base->getComponent<baseManager>()->baseCurrentPopulation;
}

std::optional<int> enemyMastermind::troopsToSend(int source, int target, bool reinforcing) {
    const float garrison = static_cast<float>(source);
    // Has to come first, because the division below cannot take a target of 0.
    if (target == 0 || reinforcing) return truncated(0.75f * garrison);
    // Whole-number division: 19 against 10 still gives odds of 1, and 9 against 10 gives 0.
    const int odds = source / target;
    // With 40 against 10, between 16 and 26 troops go; with 20 against 10, the next case sends 13
    // to 15.
    if (odds >= 4) return truncated(garrison / drawReal(1.5f, 2.5f));
    if (odds >= 2) return truncated(garrison / drawReal(1.3f, 1.5f));
    if (odds == 1) return truncated(0.75f * garrison);
    // Against a stronger base, a long shot now and then.
    if (drawReal(0.0f, 1.0f) < 0.3f) return truncated(0.9f * garrison);
    // An empty result, as opposed to a count of 0: the target is stronger and the draw came to 0.3
    // or more.
    return std::nullopt;
}

void enemyMastermind::fullDebug() {
    Log& log = runtime().log();
    const char* separator = "////*******************************************************////";
    log.info(separator);
    log.info("Enemy AI reporting for duty:");
    reportTotals(log);
    reportSourceAndNeighbours(log, "Selected base for action: ", "Selected base's Neighbours Are: ");
    // The order is neutral, enemy, player, each written as population and index.
    log.info("Minimums Are: " + describe(minimumNeutralPopulation) + " - " + describe(minimumEnemyPopulation) +
             " - " + describe(minimumPlayerPopulation));
    reportDestination(log);
    log.info(separator);
}

} // namespace tf
