// The one route rule every sender uses.
#include "battlefield/RouteLookup.h"

#include "battlefield/baseManager.h"
#include "battlefield/pathManager.h"
#include "platform/core/Entity.h"

namespace tf {

EntityHandle getPath(const std::vector<EntityHandle>& routes, const Entity& end, const Entity& start) {
    const baseManager* to = end.getComponent<baseManager>();
    const baseManager* from = start.getComponent<baseManager>();
    if (!to || !from) return {};
    EntityHandle found;
    for (const EntityHandle& route : routes) {
        const pathManager* path = route ? route->getComponent<pathManager>() : nullptr;
        // Direction counts: a route from 3 to 5 does not serve 5 to 3. The scan goes on after a
        // match so that a later one replaces it.
        if (path && path->fromNodeID == from->nodeID && path->toNodeID == to->nodeID) found = route;
    }
    return found;
}

} // namespace tf
