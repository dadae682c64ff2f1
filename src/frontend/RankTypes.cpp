// Registers the rank and experience components.
#include "frontend/RankTypes.h"

#include "frontend/rankManager.h"
#include "frontend/xpBarScaler.h"
#include "platform/scene/TypeRegistry.h"

namespace tf {

void registerRankTypes() {
    TypeRegistry& registry = TypeRegistry::instance();
    registry.addComponent<rankManager>("rankManager");
    registry.addComponent<xpBarScaler>("xpBarScaler");
}

} // namespace tf
