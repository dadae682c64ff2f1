// Pans a camera rig with the on-screen thumb stick.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/EntityHandle.h"
#include "platform/scene/TypeRegistry.h"

#include <glm/glm.hpp>

#include <vector>

namespace tf {

// Pans a camera rig with the on-screen thumb stick, along the authored direction that the stick
// points least toward (the board follows the thumb), seen from the camera's heading; it has its
// own camera turn button too.
class FourWayController : public Component {
public:
    std::vector<glm::vec3> directionalVectors;
    EntityHandle _mainCameraTransform; // the main camera's entity, found at creation

    static void reflect(Reflector<FourWayController>& r);

    void onCreate() override;
    void onUpdate() override;
    void camrotation();
};

// The stick's axes as the camera pan reads them: while the stored "camera" flag is not 1 (an
// odd number of quarter turns), both are negated.
glm::vec2 joystickAxes(Runtime& runtime);

} // namespace tf
