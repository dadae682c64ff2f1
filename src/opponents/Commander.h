// What sets one computer side's play apart from the other's, besides how much it sends.
#pragma once

#include "battlefield/Sides.h"
#include "opponents/gameManager.h"
#include "opponents/BaseCensus.h"
#include "opponents/RuleDraws.h"
#include "opponents/ValueAtIndex.h"
#include "platform/core/Component.h"
#include "platform/core/EntityHandle.h"
#include "platform/scene/Template.h"
#include "platform/scene/TypeRegistry.h"

#include <optional>
#include <string>
#include <vector>

namespace tf {

class Log;

// What sets one computer side's play apart from the other's, besides how much it sends.
struct CommanderProfile {
    baseSide own;
    troopSide convoys;
    double startDelay;                  // seconds of level time before the first turn
    bool gameManager::Statics::*lost;   // the referee's flag that this side is out for good
    float hostileSplit;                 // a target draw at or above it goes against `atOrAbove`
    baseSide atOrAbove;
    baseSide below;
};

// A computer side that plays in turns: it counts the bases, picks one of its own as the source,
// looks at the source's neighbours, picks a target and sends a convoy there the way a base
// would. The two commanders differ in their profile and in how many troops they commit.
class Commander : public Component {
public:
    TemplateRef troops;
    bool canCheckGameStatus = false;
    float checkPeriod = 0.0f;
    float chanceForWildSelection = 0.0f;
    EntityHandle choosedBaseForAction;
    std::vector<EntityHandle> choosedBaseForActionsNeighbours;
    std::vector<int> choosedBaseForActionsNeighboursNodeID;
    std::vector<int> choosedBaseForActionsNeighboursPopulation;
    std::vector<EntityHandle> neutralNeighbours;
    std::vector<int> neutralNeighboursNodeID;
    std::vector<int> neutralNeighboursPopulation;
    std::vector<EntityHandle> playerNeighbours;
    std::vector<int> playerNeighboursNodeID;
    std::vector<int> playerNeighboursPopulation;
    std::vector<EntityHandle> enemyNeighbours;
    std::vector<int> enemyNeighboursNodeID;
    std::vector<int> enemyNeighboursPopulation;
    std::vector<EntityHandle> outlanderNeighbours;
    std::vector<int> outlanderNeighboursNodeID;
    std::vector<int> outlanderNeighboursPopulation;
    ValueAtIndex minimumNeutralPopulation;
    ValueAtIndex minimumEnemyPopulation;
    ValueAtIndex minimumOutlanderPopulation;
    ValueAtIndex minimumPlayerPopulation;
    EntityHandle destinationBaseToSalute;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    virtual void getGameStatus();
    void checkForPossibleMoves();
    void attackOrder(int _attackPower);
    EntityHandle getPath(const Entity& _end, const Entity& _start) const;
    static ValueAtIndex findMinInArray(const std::vector<int>& _populationArray);
    static ValueAtIndex findMaxInArray(const std::vector<int>& _populationArray);
    Entity* findObjectFromNodeID(int _nodeID);
    void activateRecheck();
    virtual void fullDebug() = 0;

    // Replaces where the rule draws come from (tests fix them this way).
    void setDraws(RuleDraws draws) { draws_ = std::move(draws); }

protected:
    explicit Commander(const CommanderProfile& profile) : profile_(profile) {}

    virtual BaseCensus& census() = 0;
    // Troops to send from a source of `source` to a target of `target`; none: wait for a better turn.
    virtual std::optional<int> troopsToSend(int source, int target, bool reinforcing) = 0;
    // Runs between the count and the move of each turn.
    virtual void beforeMoves() {}

    float drawReal(float min, float max);
    int drawInteger(int min, int max);

    // Report pieces both commanders write the same way.
    void reportTotals(Log& log);
    void reportSourceAndNeighbours(Log& log, const std::string& sourceLead, const std::string& neighboursLead);
    void reportDestination(Log& log);

    // The survey and target fields, in their order, after each commander's own fields.
    template <class T>
    static void reflectTurnFields(Reflector<T>& r) {
        r.field("choosedBaseForAction", &Commander::choosedBaseForAction)
            .field("choosedBaseForActionsNeighbours", &Commander::choosedBaseForActionsNeighbours)
            .field("choosedBaseForActionsNeighboursNodeID", &Commander::choosedBaseForActionsNeighboursNodeID)
            .field("choosedBaseForActionsNeighboursPopulation", &Commander::choosedBaseForActionsNeighboursPopulation)
            .field("neutralNeighbours", &Commander::neutralNeighbours)
            .field("neutralNeighboursNodeID", &Commander::neutralNeighboursNodeID)
            .field("neutralNeighboursPopulation", &Commander::neutralNeighboursPopulation)
            .field("playerNeighbours", &Commander::playerNeighbours)
            .field("playerNeighboursNodeID", &Commander::playerNeighboursNodeID)
            .field("playerNeighboursPopulation", &Commander::playerNeighboursPopulation)
            .field("enemyNeighbours", &Commander::enemyNeighbours)
            .field("enemyNeighboursNodeID", &Commander::enemyNeighboursNodeID)
            .field("enemyNeighboursPopulation", &Commander::enemyNeighboursPopulation)
            .field("outlanderNeighbours", &Commander::outlanderNeighbours)
            .field("outlanderNeighboursNodeID", &Commander::outlanderNeighboursNodeID)
            .field("outlanderNeighboursPopulation", &Commander::outlanderNeighboursPopulation)
            .field("minimumNeutralPopulation", &Commander::minimumNeutralPopulation)
            .field("minimumEnemyPopulation", &Commander::minimumEnemyPopulation)
            .field("minimumOutlanderPopulation", &Commander::minimumOutlanderPopulation)
            .field("minimumPlayerPopulation", &Commander::minimumPlayerPopulation)
            .field("destinationBaseToSalute", &Commander::destinationBaseToSalute);
    }
    // The operations both commanders offer to scripts and buttons.
    template <class T>
    static void reflectTurnOperations(Reflector<T>& r) {
        r.operation("getGameStatus", &Commander::getGameStatus)
            .operation("checkForPossibleMoves", &Commander::checkForPossibleMoves)
            .operation("attackOrder", &Commander::attackOrder)
            .operation("activateRecheck", &Commander::activateRecheck)
            .operation("fullDebug", &Commander::fullDebug);
    }

private:
    // The neighbours of one side: entities, node numbers and populations, in neighbour order.
    struct SideLists {
        std::vector<EntityHandle>& bases;
        std::vector<int>& nodes;
        std::vector<int>& populations;
    };

    Routine startUp();
    Routine recheck();
    Entity* chooseSource(const std::vector<EntityHandle>& own);
    void surveyNeighbours(const Entity& source);
    Entity* chooseTarget();
    SideLists neighboursOf(baseSide side);
    const ValueAtIndex& minimumOf(baseSide side) const;
    void clearSurvey();

    const CommanderProfile& profile_;
    RuleDraws draws_;
};

} // namespace tf
