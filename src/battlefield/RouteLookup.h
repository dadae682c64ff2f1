// The one route rule every sender uses.
#pragma once

#include "platform/core/EntityHandle.h"

#include <vector>

namespace tf {

class Entity;

// The one route rule every sender uses: among `routes` (the sending base's routes), the last
// one that runs from `start`'s node to `end`'s node; none when no route matches. Ground convoys
// without a route drive straight.
EntityHandle getPath(const std::vector<EntityHandle>& routes, const Entity& end, const Entity& start);

} // namespace tf
