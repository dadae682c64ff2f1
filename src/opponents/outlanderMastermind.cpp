// The outlanders' commander: a turn 3 seconds in and then every `checkPeriod` seconds.
#include "opponents/outlanderMastermind.h"

#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/scene/AssetCodec.h"

namespace tf {

namespace {

// The outlanders split their hostile draws evenly: the enemy from 0.5 up, the player below.
constexpr CommanderProfile kOutlander{baseSide::outlander, troopSide::outlander, 3.0, &gameManager::Statics::outlanderLost,
                                      0.5f,                baseSide::enemy,     baseSide::captured};

} // namespace

outlanderMastermind::outlanderMastermind() : Commander(kOutlander) {
    // These are inherited members, which the initialiser list cannot name, so they are set once
    // the base is built.
    checkPeriod = 4.0f;
    chanceForWildSelection = 0.2f;
}

void outlanderMastermind::reflect(Reflector<outlanderMastermind>& r) {
    r.field("totalBasesInTheScene", &BaseCensus::totalBasesInTheScene)
        .field("totalNeutralBase", &BaseCensus::totalNeutralBase)
        .field("totalPlayerBase", &BaseCensus::totalPlayerBase)
        .field("totalEnemyBase", &BaseCensus::totalEnemyBase)
        .field("totalOutlanderBase", &BaseCensus::totalOutlanderBase)
        .field("troops", &outlanderMastermind::troops)
        .field("canCheckGameStatus", &outlanderMastermind::canCheckGameStatus)
        .field("checkPeriod", &outlanderMastermind::checkPeriod)
        .field("chanceForWildSelection", &outlanderMastermind::chanceForWildSelection)
        .field("outlanderIsInTheScene", &outlanderMastermind::outlanderIsInTheScene);
    reflectTurnFields(r);
    reflectTurnOperations(r);
}

void outlanderMastermind::onCreate() {
    // Switched off here, the entity never starts, so no turn ever runs.
    if (!outlanderIsInTheScene) entity().setActive(false);
    // The base's own set-up runs even for an entity that was just switched off.
    Commander::onCreate();
}

// Integer division decides the case. 40 against 10 gives odds of 4 and sends 20; 20 against 10
// gives 2 and sends 14 (14.28 cut down); 19 against 10 gives only 1 and sends all 19.
std::optional<int> outlanderMastermind::troopsToSend(int source, int target, bool reinforcing) {
    // An empty target has to be caught before the division below.
    if (target == 0 || reinforcing) return source;
    const int odds = source / target;
    if (odds >= 4) return source / 2;
    if (odds >= 2) return static_cast<int>(static_cast<float>(source) / 1.4f);
    if (odds == 1) return source;
    // Against a stronger base: all in, now and then.
    if (drawReal(0.0f, 1.0f) < 0.3f) return source;
    // A draw of 0.3 or more ends here with no number at all, as may happen for 9 troops against
    // 10.
    return std::nullopt;
}

void outlanderMastermind::fullDebug() {
    Log& log = runtime().log();
    log.info("////*******************************************************////");
    log.info("Outlander AI reporting for duty:");
    reportTotals(log);
    reportSourceAndNeighbours(log, "Base Selection for action: ", "SelectedBase's Neighbours Are: ");
    // The line does not name its figures: they are neutral, enemy, player and outlander, in that
    // order.
    log.info("Minimums Are: " + describe(minimumNeutralPopulation) + " - " + describe(minimumEnemyPopulation) +
             " - " + describe(minimumPlayerPopulation) + " - " + describe(minimumOutlanderPopulation));
    reportDestination(log);
}

} // namespace tf
