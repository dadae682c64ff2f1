// Stacks a menu's entries from the top of its own rectangle down, in child order.
#pragma once

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace tf {

// Stacks a menu's entries from the top of its own rectangle down, in child order, so that a
// new entry is one more child in the scene and nothing else moves by hand.
class MenuColumn : public Component {
public:
    float spacing = 16.0f; // canvas units between two entries

    static void reflect(Reflector<MenuColumn>& r);

    void onCreate() override;
};

} // namespace tf
