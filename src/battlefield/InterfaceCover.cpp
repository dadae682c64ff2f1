// Taps that land on the interface, kept from the 3D scene.
#include "battlefield/InterfaceCover.h"

#include "platform/core/Runtime.h"
#include "platform/ui/UserInterface.h"

namespace tf {

bool coveredByInterface(const Runtime& runtime, glm::vec2 screenPoint) {
    const UserInterface* ui = runtime.findService<UserInterface>();
    return ui && ui->blocksPointerAt(screenPoint);
}

} // namespace tf
