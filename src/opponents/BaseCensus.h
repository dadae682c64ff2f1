// A commander's view of the battlefield.
#pragma once

#include "battlefield/Sides.h"
#include "platform/core/EntityHandle.h"

#include <vector>

namespace tf {

class Entity;
class Runtime;

// A commander's view of the battlefield: every base, taken once, and the bases sorted by who
// holds them at the last count.
struct BaseCensus {
    std::vector<EntityHandle> totalBasesInTheScene;
    std::vector<EntityHandle> totalNeutralBase;
    std::vector<EntityHandle> totalPlayerBase;
    std::vector<EntityHandle> totalEnemyBase;
    std::vector<EntityHandle> totalOutlanderBase;

    // Every entity tagged "Base"; bases never come or go during a level.
    void gatherBases(Runtime& runtime);
    void clearSides();
    // Sorts every base, in list order, into the list of its holder.
    void count();
    std::vector<EntityHandle>& basesOf(baseSide side);
    // The last base with that node number, or nullptr.
    Entity* baseWithNode(int nodeID) const;
};

} // namespace tf
