// Holds its entity at a fixed pose in the main camera's frame.
#pragma once

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"

#include <glm/glm.hpp>

namespace tf {

// Holds its entity at a fixed pose in the main camera's frame, whatever board the camera frames
// and wherever its parent is, so interface pieces built in the scene sit at the same place on
// every screen. Scale stays the entity's own.
class ScreenAnchor : public Component {
public:
    glm::vec3 offset{0.0f, 0.0f, 1.0f}; // camera space: x right, y up, z ahead
    glm::vec3 turn{0.0f};               // Euler degrees relative to the camera

    static void reflect(Reflector<ScreenAnchor>& r);

    void onCreate() override { follow(); }
    void onStart() override { follow(); }
    void onLateUpdate() override { follow(); }

private:
    void follow();
};

} // namespace tf
