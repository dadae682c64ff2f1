// The values a conquest level's components hand each other.
#pragma once

#include "platform/core/EntityHandle.h"
#include "platform/scene/TypeRegistry.h"

#include <string>
#include <vector>

namespace tf {

// The values a conquest level's components hand each other. The referee (gameManager) and the
// results panel (winPlane) declare them as their shared values; they live here, below both,
// because bases, convoys, taps, commanders, the HUD and the castle battle's menus read them too.

// The match state and the battle tallies, reached as shared<MatchState>() or shared<gameManager>().
struct MatchState {
    // The referee's census, rebuilt at each count.
    std::vector<EntityHandle> totalEnemyBase;
    std::vector<EntityHandle> totalOutlanderBase;
    std::vector<EntityHandle> totalPlayerBase;
    std::vector<EntityHandle> enemyTroopsInMove;
    std::vector<EntityHandle> outlanderTroopsInMove;
    std::vector<EntityHandle> playerTroopsInMove;

    bool GameIsFinished = false;
    std::string winOrLose = "LOSE";
    float gameFinishTime = 0.0f; // level time of the verdict, in seconds
    bool enemyLost = false;      // one-way within a level
    bool outlanderLost = false;  // one-way within a level

    // Battle tallies for the results; arriving convoys only ever add to them.
    int unitDestroyed = 0;
    int unitLost = 0;
    int baseCaptured = 0;
    int baseLost = 0;
    int successfullRetreat = 0;

    static void reflect(Reflector<MatchState>& r) {
        r.field("totalEnemyBase", &MatchState::totalEnemyBase)
            .field("totalOutlanderBase", &MatchState::totalOutlanderBase)
            .field("totalPlayerBase", &MatchState::totalPlayerBase)
            .field("enemyTroopsInMove", &MatchState::enemyTroopsInMove)
            .field("outlanderTroopsInMove", &MatchState::outlanderTroopsInMove)
            .field("playerTroopsInMove", &MatchState::playerTroopsInMove)
            .field("GameIsFinished", &MatchState::GameIsFinished)
            .field("winOrLose", &MatchState::winOrLose)
            .field("gameFinishTime", &MatchState::gameFinishTime)
            .field("enemyLost", &MatchState::enemyLost)
            .field("outlanderLost", &MatchState::outlanderLost)
            .field("unitDestroyed", &MatchState::unitDestroyed)
            .field("unitLost", &MatchState::unitLost)
            .field("baseCaptured", &MatchState::baseCaptured)
            .field("baseLost", &MatchState::baseLost)
            .field("successfullRetreat", &MatchState::successfullRetreat);
    }

    // Back to the starting values: no verdict, "LOSE", no finish time, both computer sides
    // still in the game, every tally 0 and empty census lists. The referee calls this when
    // a conquest level starts, so nothing of the previous level leaks into the next one.
    void reset() { *this = MatchState{}; }
};

// Whether the results panel shall appear, reached as shared<ResultsSlideIn>() or shared<winPlane>().
struct ResultsSlideIn {
    // Set by the referee once the battle is decided; the panel clears it before its first frame.
    bool isActiveToSlideIn = false;

    static void reflect(Reflector<ResultsSlideIn>& r) { r.field("isActiveToSlideIn", &ResultsSlideIn::isActiveToSlideIn); }
};
} // namespace tf
