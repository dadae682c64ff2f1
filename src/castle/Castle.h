// A castle's hit points and the margin its attackers keep.
#pragma once

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace tf {

// Falls (its entity is destroyed) once its lives reach 0 while the battle runs; after the end a
// castle at 0 stays on the field.
class Castle : public Component {
public:
    float lives = 0.0f;
    float size = 0.0f; // attackers stop this much farther out than their own castle distance

    static void reflect(Reflector<Castle>& r);

    void onUpdate() override;
};

} // namespace tf
