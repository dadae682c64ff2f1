// The conquest campaign's front end: its menus, level buttons and per-level gold time.
#include "frontend/CampaignTypes.h"

#include "frontend/ConquestLevelButton.h"
#include "frontend/ConquestLevelSelect.h"
#include "frontend/ConquestMenu.h"
#include "frontend/MenuColumn.h"
#include "frontend/levelGoldTime.h"
#include "platform/scene/TypeRegistry.h"

namespace tf {

void registerCampaignTypes() {
    TypeRegistry& registry = TypeRegistry::instance();
    registry.addComponent<MenuColumn>("MenuColumn");
    registry.addComponent<ConquestMenu>("ConquestMenu");
    registry.addComponent<ConquestLevelSelect>("ConquestLevelSelect");
    registry.addComponent<ConquestLevelButton>("ConquestLevelButton");
    registry.addComponent<levelGoldTime>("levelGoldTime");
}

} // namespace tf
