// Holds the battlefield's bases, the nodes of its graph, and answers the graph questions.
#include "battlefield/sceneGraph.h"

#include "battlefield/baseManager.h"
#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"

#include <algorithm>

namespace tf {

void sceneGraph::reflect(Reflector<sceneGraph>&) {}

void sceneGraph::onCreate() {
    std::vector<EntityHandle>& bases = runtime().shared<sceneGraph>().basesInTheScene;
    bases.clear();
    for (Entity* base : runtime().scene().findAllWithTag("Base")) bases.emplace_back(base);
}

Entity* sceneGraph::findObjectFromNodeID(Runtime& runtime, int _nodeID) {
    Entity* found = nullptr;
    for (const EntityHandle& handle : runtime.shared<sceneGraph>().basesInTheScene) {
        Entity* base = handle.get();
        const baseManager* manager = base ? base->getComponent<baseManager>() : nullptr;
        // No early exit: if two bases carry node 4, the later one replaces the earlier.
        if (manager && manager->nodeID == _nodeID) found = base;
    }
    return found;
}

bool sceneGraph::checkPathBetweenBases(const Entity& _recieverBase, const Entity& _senderBase) {
    const baseManager* receiver = _recieverBase.getComponent<baseManager>();
    const baseManager* sender = _senderBase.getComponent<baseManager>();
    if (!receiver || !sender) return false;
    // A sender listing 2 and 5 reaches node 5, but the way back depends on the other base's list.
    // Repeated entries do no harm.
    return std::count(sender->nodesInReach.begin(), sender->nodesInReach.end(), receiver->nodeID) != 0;
}

void sceneGraph::highlightNeighbours(Runtime& runtime, const Entity& _selectedBase) {
    const baseManager* selected = _selectedBase.getComponent<baseManager>();
    if (!selected) return;
    for (int node : selected->nodesInReach) {
        Entity* neighbour = findObjectFromNodeID(runtime, node);
        if (!neighbour) {
            runtime.log().info("No base has node " + std::to_string(node) + " in reach of " + _selectedBase.name());
            continue;
        }
        // Needs no null test, since the lookup returns only entities that have a baseManager.
        neighbour->getComponent<baseManager>()->isHighlighted = true;
    }
}

} // namespace tf
