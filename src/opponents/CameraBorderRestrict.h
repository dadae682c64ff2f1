// Holds a camera rig inside the rectangle that four marker entities span on the ground.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/EntityHandle.h"
#include "platform/scene/TypeRegistry.h"

namespace tf {

// Holds the entity (a camera rig) inside the rectangle that four marker entities span on the
// ground: X1 and X2 give the x limits, Z1 and Z2 the z limits. The height is left alone.
class CameraBorderRestrict : public Component {
public:
    EntityHandle X1;
    EntityHandle X2;
    EntityHandle Z1;
    EntityHandle Z2;

    static void reflect(Reflector<CameraBorderRestrict>& r);

    void onUpdate() override;
};

} // namespace tf
