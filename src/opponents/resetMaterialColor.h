// Undoes any tint the template's material carries: the entity starts opaque white.
#pragma once

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace tf {

// Undoes any tint the template's material carries: the entity starts opaque white.
class resetMaterialColor : public Component {
public:
    static void reflect(Reflector<resetMaterialColor>& r);

    void onStart() override;
};

} // namespace tf
