// What sets one computer side's play apart from the other's, besides how much it sends.
#include "opponents/Commander.h"

#include "battlefield/EntityNames.h"
#include "battlefield/RouteLookup.h"
#include "battlefield/baseManager.h"
#include "battlefield/troopMover.h"
#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"

#include <cstdio>

namespace tf {

namespace {

// Convoys sent from a base move like the player's: planes fly twice as fast as tanks drive.
constexpr float kGroundSpeed = 1.0f;
constexpr float kAerialSpeed = 2.0f;

// Requires an entity that carries a baseManager.
int populationOf(const Entity& base) { return base.getComponent<baseManager>()->baseCurrentPopulation; }

// The entry at a stored (float) index, or nullptr when the index points outside the list.
Entity* entryAt(const std::vector<EntityHandle>& list, float index) {
    // The searches report -1 when they find nothing, which comes out of here as nullptr.
    const int position = static_cast<int>(index);
    if (position < 0 || position >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(position)].get();
}

} // namespace

void Commander::onCreate() {
    // The bases have to be gathered before the count, which only sorts what is already in the
    // list.
    census().gatherBases(runtime());
    getGameStatus();
}

void Commander::onStart() { startRoutine(startUp()); }

// Raises the turn flag once the profile's delay has passed. The side lists emptied here are filled
// again by the count that opens the next turn.
Routine Commander::startUp() {
    co_await wait(profile_.startDelay);
    canCheckGameStatus = true;
    minimumNeutralPopulation = minimumEnemyPopulation = minimumOutlanderPopulation = minimumPlayerPopulation = {};
    census().clearSides();
    choosedBaseForActionsNeighbours.clear();
    choosedBaseForActionsNeighboursPopulation.clear();
}

void Commander::onUpdate() {
    if (runtime().shared<gameManager>().GameIsFinished || !canCheckGameStatus) return;
    // Lowered first so that one pass is one turn. The recheck is started before the move, so a
    // turn that ends without a convoy still has a successor.
    canCheckGameStatus = false;
    activateRecheck();
    getGameStatus();
    beforeMoves();
    checkForPossibleMoves();
}

void Commander::activateRecheck() { startRoutine(recheck()); }

Routine Commander::recheck() {
    co_await wait(checkPeriod);
    // Once the referee has counted this side out, it never plays again in this level.
    if (!(runtime().shared<gameManager>().*profile_.lost)) canCheckGameStatus = true;
}

void Commander::getGameStatus() { census().count(); }

float Commander::drawReal(float min, float max) { return draws_.drawReal(runtime().random(), min, max); }

int Commander::drawInteger(int min, int max) { return draws_.drawInteger(runtime().random(), min, max); }

// Each early return passes the turn: no base held, no source, no target or no amount. It works
// from the latest count and does not make one itself, so a caller other than onUpdate should count
// first.
void Commander::checkForPossibleMoves() {
    const std::vector<EntityHandle>& own = census().basesOf(profile_.own);
    if (own.empty()) return;
    Entity* source = chooseSource(own);
    choosedBaseForAction = source;
    if (!source) return;
    surveyNeighbours(*source);
    Entity* target = chooseTarget();
    destinationBaseToSalute = target;
    if (!target) return;

    // A target of one's own side is being helped, not attacked, and troopsToSend is told so
    // because the same two populations can then call for a different amount.
    const bool reinforcing = target->getComponent<baseManager>()->baseAlliance == profile_.own;
    const std::optional<int> amount = troopsToSend(populationOf(*source), populationOf(*target), reinforcing);
    if (!amount) {
        runtime().log().info("I WANT TO WAIT ANOTHER TURN, for a better oppertunity ;)");
        return;
    }
    attackOrder(*amount);
}

Entity* Commander::chooseSource(const std::vector<EntityHandle>& own) {
    // The strongest base, the last of equals; a base below 0 never qualifies.
    Entity* candidate = nullptr;
    int best = 0;
    for (const EntityHandle& handle : own) {
        Entity* base = handle.get();
        // Populations 4, 7, 7 pick the third base. A base at exactly 0 still qualifies.
        if (base && populationOf(*base) >= best) {
            candidate = base;
            best = populationOf(*base);
        }
    }
    // Now and then any base of the side plays, to keep the opponent guessing.
    if (drawReal(0.0f, 1.0f) < chanceForWildSelection)
        candidate = own[static_cast<std::size_t>(drawInteger(0, static_cast<int>(own.size())))].get();
    // Null when no base qualified or the drawn handle does not resolve; the caller then passes the
    // turn.
    return candidate;
}

void Commander::clearSurvey() {
    choosedBaseForActionsNeighbours.clear();
    choosedBaseForActionsNeighboursPopulation.clear();
    for (const baseSide side : {baseSide::neutral, baseSide::captured, baseSide::enemy, baseSide::outlander}) {
        // SideLists holds references, so clearing through this local copy empties the members
        // themselves.
        const SideLists lists = neighboursOf(side);
        lists.bases.clear();
        lists.nodes.clear();
        lists.populations.clear();
    }
    destinationBaseToSalute = {};
}

void Commander::surveyNeighbours(const Entity& source) {
    // clearSurvey leaves the node list alone, so it can be filled before the clearing.
    choosedBaseForActionsNeighboursNodeID = source.getComponent<baseManager>()->nodesInReach;
    clearSurvey();
    // A reach entry that names no base is passed over rather than counted as a neighbour.
    for (const int node : choosedBaseForActionsNeighboursNodeID)
        if (Entity* neighbour = findObjectFromNodeID(node)) choosedBaseForActionsNeighbours.emplace_back(neighbour);
    // Keeps this list parallel to the neighbours: entry i of both belongs to the same base.
    for (const EntityHandle& neighbour : choosedBaseForActionsNeighbours)
        choosedBaseForActionsNeighboursPopulation.push_back(populationOf(*neighbour.get()));
    // Each neighbour adds one entry to all three lists of its side, so an index found among the
    // populations also names the base. Neutral A with 5, enemy B with 3 and neutral C with 2 give
    // neutral populations 5, 2 and a minimum of 2 at index 1, which is C.
    for (const EntityHandle& neighbour : choosedBaseForActionsNeighbours) {
        const baseManager& manager = *neighbour->getComponent<baseManager>();
        const SideLists lists = neighboursOf(manager.baseAlliance);
        lists.bases.push_back(neighbour);
        lists.populations.push_back(manager.baseCurrentPopulation);
        lists.nodes.push_back(manager.nodeID);
    }
    // The minimums come after the sorting because their indices refer to the finished lists. A
    // side with no neighbours gets index -1.
    minimumNeutralPopulation = findMinInArray(neutralNeighboursPopulation);
    minimumEnemyPopulation = findMinInArray(enemyNeighboursPopulation);
    minimumOutlanderPopulation = findMinInArray(outlanderNeighboursPopulation);
    minimumPlayerPopulation = findMinInArray(playerNeighboursPopulation);
}

Entity* Commander::chooseTarget() {
    // Drawn ahead of the neutral check, so every call uses up one draw whatever it then chooses.
    const float draw = drawReal(0.0f, 1.0f);
    // Free land first; then the drawn hostile side; and when that side is not next door, help
    // one's own instead of turning on the other side.
    if (!neutralNeighbours.empty()) return entryAt(neutralNeighbours, minimumNeutralPopulation.index);
    const SideLists upper = neighboursOf(profile_.atOrAbove);
    // With a split of 0.6, a draw of 0.7 considers only the atOrAbove side and a draw of 0.3 only
    // the below side.
    if (draw >= profile_.hostileSplit && !upper.bases.empty())
        return entryAt(upper.bases, minimumOf(profile_.atOrAbove).index);
    const SideLists lower = neighboursOf(profile_.below);
    if (draw < profile_.hostileSplit && !lower.bases.empty())
        return entryAt(lower.bases, minimumOf(profile_.below).index);
    const SideLists own = neighboursOf(profile_.own);
    // Help goes to the most populated neighbour of one's own, whereas the other sides offer their
    // least populated one.
    if (!own.bases.empty()) return entryAt(own.bases, findMaxInArray(own.populations).index);
    return nullptr;
}

Commander::SideLists Commander::neighboursOf(baseSide side) {
    switch (side) {
    case baseSide::captured: return {playerNeighbours, playerNeighboursNodeID, playerNeighboursPopulation};
    case baseSide::enemy: return {enemyNeighbours, enemyNeighboursNodeID, enemyNeighboursPopulation};
    case baseSide::outlander: return {outlanderNeighbours, outlanderNeighboursNodeID, outlanderNeighboursPopulation};
    case baseSide::neutral: break;
    }
    // Serves neutral, and gives a value without a case of its own a result as well.
    return {neutralNeighbours, neutralNeighboursNodeID, neutralNeighboursPopulation};
}

// Has to pair the sides the same way as neighboursOf, since the index in the result is applied to
// that side's list.
const ValueAtIndex& Commander::minimumOf(baseSide side) const {
    switch (side) {
    case baseSide::captured: return minimumPlayerPopulation;
    case baseSide::enemy: return minimumEnemyPopulation;
    case baseSide::outlander: return minimumOutlanderPopulation;
    case baseSide::neutral: break;
    }
    return minimumNeutralPopulation;
}

// Sends the given number of troops from the stored source to the stored target. The amount is used
// as it comes; fitting it to the source's population is left to whoever calls.
void Commander::attackOrder(int _attackPower) {
    Log& log = runtime().log();
    char when[32];
    std::snprintf(when, sizeof when, "%.2f", runtime().time().gameTime());
    log.info("Attack at (" + std::string(when) + ") with (" + std::to_string(_attackPower) + ") Unit");
    // An order for 0 troops is logged but launches nothing.
    if (_attackPower == 0) return;
    Entity* source = choosedBaseForAction.get();
    Entity* target = destinationBaseToSalute.get();
    if (!source || !target) return;

    Entity* convoy = instantiate(runtime(), troops, source->transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    troopMover* mover = convoy ? convoy->getComponent<troopMover>() : nullptr;
    // Covers both a convoy that was not created and one without a troopMover. The source has not
    // been charged yet, so a failed launch costs it no troops.
    if (!mover) {
        log.error(entity().name() + " has no convoy template with a troopMover");
        if (convoy) convoy->destroy();
        return;
    }
    mover->destination = target;
    mover->startPoint = source;
    mover->troopAlliance = profile_.convoys;
    mover->troopPower = _attackPower;
    baseManager& from = *source->getComponent<baseManager>();
    // The convoy takes after the base it leaves: planes fly straight, tanks take the road.
    const int number = drawNameNumber(runtime().random(), kConvoyNumberMax);
    if (from.baseAppliance == baseType::aerial) {
        convoy->setName(convoyEntityName(sideWord(profile_.convoys), typeWord(troopType::aerial), number));
        mover->speed = kAerialSpeed;
        mover->troopAppliance = troopType::aerial;
    } else {
        // Only ground convoys are given a path. The destination goes first in this call.
        mover->pathToFollow = getPath(*target, *source);
        convoy->setName(convoyEntityName(sideWord(profile_.convoys), typeWord(troopType::ground), number));
        mover->speed = kGroundSpeed;
        mover->troopAppliance = troopType::ground;
    }
    // The troops now travel with the convoy: a base of 20 that sends 8 keeps 12.
    from.baseCurrentPopulation -= _attackPower;
}

// Searches the paths of the stored source, not those of _start, so choosedBaseForAction must be
// set. Without it the result is an empty handle.
EntityHandle Commander::getPath(const Entity& _end, const Entity& _start) const {
    const Entity* source = choosedBaseForAction.get();
    const baseManager* manager = source ? source->getComponent<baseManager>() : nullptr;
    return manager ? tf::getPath(manager->pathsToNodesInReach, _end, _start) : EntityHandle{};
}

ValueAtIndex Commander::findMinInArray(const std::vector<int>& _populationArray) {
    ValueAtIndex found{1'000'000.0f, -1.0f};
    for (std::size_t i = 0; i < _populationArray.size(); ++i) {
        const auto value = static_cast<float>(_populationArray[i]);
        // The strict comparison keeps the first of equals: 5, 3, 3 gives 3 at index 1. An empty
        // list leaves the starting value with index -1.
        if (value < found.value) found = {value, static_cast<float>(i)};
    }
    return found;
}

ValueAtIndex Commander::findMaxInArray(const std::vector<int>& _populationArray) {
    ValueAtIndex found{0.0f, -1.0f};
    for (std::size_t i = 0; i < _populationArray.size(); ++i) {
        const auto value = static_cast<float>(_populationArray[i]);
        // Here the last of equals wins: 4, 7, 7 gives 7 at index 2. Starting from 0 means a list
        // of only negative values yields index -1.
        if (value >= found.value) found = {value, static_cast<float>(i)};
    }
    return found;
}

Entity* Commander::findObjectFromNodeID(int _nodeID) { return census().baseWithNode(_nodeID); }

// Reports the lists as the latest count left them, without counting again.
void Commander::reportTotals(Log& log) {
    BaseCensus& counted = census();
    log.info("Total Bases in the scene: " + std::to_string(counted.totalBasesInTheScene.size()));
    log.info("Total Neutral Bases in the scene: " + std::to_string(counted.totalNeutralBase.size()));
    log.info("Total Player Bases in the scene: " + std::to_string(counted.totalPlayerBase.size()));
    log.info("Total Enemy Bases in the scene: " + std::to_string(counted.totalEnemyBase.size()));
    log.info("Total Outlander Bases in the scene: " + std::to_string(counted.totalOutlanderBase.size()));
}

void Commander::reportSourceAndNeighbours(Log& log, const std::string& sourceLead, const std::string& neighboursLead) {
    // A report asked for before any turn has a source names none and counts 0.
    const Entity* source = choosedBaseForAction.get();
    log.info(sourceLead + (source ? source->name() : std::string()) + " And it has " +
             std::to_string(source ? populationOf(*source) : 0) + " troop in it");
    log.info(neighboursLead);
    // All names come first and then all populations, in the same order, so the nth number belongs
    // to the nth name.
    for (const EntityHandle& neighbour : choosedBaseForActionsNeighbours)
        log.info(neighbour ? neighbour->name() : std::string());
    for (const int population : choosedBaseForActionsNeighboursPopulation) log.info(std::to_string(population));
}

void Commander::reportDestination(Log& log) {
    const Entity* target = destinationBaseToSalute.get();
    // The name stays empty while no target is set.
    log.info("AND THE POOR DESTINATION IS: " + (target ? target->name() : std::string()));
}

} // namespace tf
