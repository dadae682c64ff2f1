// A commander's view of the battlefield.
#include "opponents/BaseCensus.h"

#include "battlefield/baseManager.h"
#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"

namespace tf {

void BaseCensus::gatherBases(Runtime& runtime) {
    totalBasesInTheScene.clear();
    for (Entity* base : runtime.scene().findAllWithTag("Base")) totalBasesInTheScene.emplace_back(base);
}

void BaseCensus::clearSides() {
    totalNeutralBase.clear();
    totalEnemyBase.clear();
    totalOutlanderBase.clear();
    totalPlayerBase.clear();
}

// Rebuilds the side lists from nothing, so a base that changed hands moves to its new side;
// handles that no longer resolve are passed over.
void BaseCensus::count() {
    clearSides();
    for (const EntityHandle& handle : totalBasesInTheScene) {
        Entity* base = handle.get();
        const baseManager* manager = base ? base->getComponent<baseManager>() : nullptr;
        if (manager) basesOf(manager->baseAlliance).emplace_back(base);
    }
}

std::vector<EntityHandle>& BaseCensus::basesOf(baseSide side) {
    switch (side) {
    case baseSide::captured: return totalPlayerBase;
    case baseSide::enemy: return totalEnemyBase;
    case baseSide::outlander: return totalOutlanderBase;
    case baseSide::neutral: break;
    }
    // Neutral bases, and a value outside the cases, end up here.
    return totalNeutralBase;
}

// If several bases share a node ID the last one gathered wins; null means none has it.
Entity* BaseCensus::baseWithNode(int nodeID) const {
    Entity* found = nullptr;
    for (const EntityHandle& handle : totalBasesInTheScene) {
        Entity* base = handle.get();
        const baseManager* manager = base ? base->getComponent<baseManager>() : nullptr;
        if (manager && manager->nodeID == nodeID) found = base;
    }
    return found;
}

} // namespace tf
