// A one-way route between two bases.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/EntityHandle.h"
#include "platform/scene/TypeRegistry.h"

#include <vector>

namespace tf {

// A one-way route between two bases. Convoys follow the entity's children in child order; the
// `waypoints` list and `reverseMode` only help whoever lays the route out and are not read in play.
class pathManager final : public Component {
public:
    int fromNodeID = 0;
    int toNodeID = 0;
    std::vector<EntityHandle> waypoints;
    bool reverseMode = false;

    static void reflect(Reflector<pathManager>& r) {
        r.field("fromNodeID", &pathManager::fromNodeID)
            .field("toNodeID", &pathManager::toNodeID)
            .field("waypoints", &pathManager::waypoints)
            .field("reverseMode", &pathManager::reverseMode);
    }
};

} // namespace tf
