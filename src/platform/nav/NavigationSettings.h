// The values a scene's navigation mesh is baked with.
#pragma once

#include "platform/core/Component.h"
#include "platform/nav/NavBakeSettings.h"
#include "platform/scene/TypeRegistry.h"

namespace tf {

// Put on any entity of a scene to bake that scene's navigation mesh with other values than the
// defaults; the first active one counts.
class NavigationSettings : public Component, public NavBakeSettings {
public:
    static void reflect(Reflector<NavigationSettings>& r);
};

} // namespace tf
