// Holds the game still for as long as it is active.
#pragma once

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace tf {

// Holds the game still for as long as it is active.
class Timestop : public Component {
public:
    static void reflect(Reflector<Timestop>& r);

    void onUpdate() override;
};

} // namespace tf
