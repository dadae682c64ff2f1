#include "opponents/OpponentTypes.h"

#include "battlefield/gameManager.h"
#include "platform/scene/TypeRegistry.h"

namespace tf {

void registerOpponentTypes() { TypeRegistry::instance().addComponent<gameManager>("gameManager"); }

} // namespace tf
