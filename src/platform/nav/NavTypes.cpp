// Registration of the navigation components.
#include "platform/nav/NavTypes.h"

#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavigationSettings.h"
#include "platform/scene/TypeRegistry.h"

namespace tf {

void registerNavTypes() {
    TypeRegistry& registry = TypeRegistry::instance();
    registry.addComponent<NavMeshAgent>("NavMeshAgent");
    registry.addComponent<NavigationSettings>("NavigationSettings");
}

} // namespace tf
