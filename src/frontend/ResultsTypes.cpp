// Registers the results panel, the HUD and the screen anchor they are built on.
#include "frontend/ResultsTypes.h"

#include "frontend/winPlane.h"
#include "frontend/ScreenAnchor.h"
#include "frontend/hudManagaer.h"
#include "platform/scene/TypeRegistry.h"

namespace tf {

void registerResultsTypes() {
    TypeRegistry& registry = TypeRegistry::instance();
    registry.addComponent<winPlane>("winPlane");
    registry.addComponent<hudManagaer>("hudManagaer");
    registry.addComponent<ScreenAnchor>("ScreenAnchor");
    // winPlane's shared entry covers its Statics, whose isActiveToSlideIn flag is set from outside
    // the panel.
    registry.addShared<winPlane>("winPlane");
    registry.addShared<hudManagaer>("hudManagaer");
}

} // namespace tf
