// The values a scene's navigation mesh is baked with.
#include "platform/nav/NavigationSettings.h"

namespace tf {

void NavigationSettings::reflect(Reflector<NavigationSettings>& r) {
    r.field("agentRadius", &NavBakeSettings::agentRadius)
        .field("agentHeight", &NavBakeSettings::agentHeight)
        .field("maxClimb", &NavBakeSettings::maxClimb)
        .field("maxSlope", &NavBakeSettings::maxSlope)
        .field("cellSize", &NavBakeSettings::cellSize)
        .field("cellHeight", &NavBakeSettings::cellHeight)
        .field("tileSize", &NavBakeSettings::tileSize);
}

} // namespace tf
