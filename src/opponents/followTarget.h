// Keeps the entity at a fixed offset from another one.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/EntityHandle.h"
#include "platform/scene/TypeRegistry.h"

#include <glm/glm.hpp>

namespace tf {

// Keeps the entity at a fixed offset from another one.
class followTarget : public Component {
public:
    EntityHandle targetToFollow;
    glm::vec3 offset{0.0f};

    static void reflect(Reflector<followTarget>& r);

    void onUpdate() override;
};

} // namespace tf
