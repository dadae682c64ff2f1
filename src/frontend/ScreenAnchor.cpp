// Holds its entity at a fixed pose in the main camera's frame.
#include "frontend/ScreenAnchor.h"

#include "platform/core/Entity.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace tf {

void ScreenAnchor::reflect(Reflector<ScreenAnchor>& r) {
    r.field("offset", &ScreenAnchor::offset).field("turn", &ScreenAnchor::turn);
}

void ScreenAnchor::follow() {
    const Camera* camera = Camera::main(runtime());
    // With no main camera the entity keeps its last pose.
    if (!camera) return;
    const Transform& eye = camera->transform();
    // The camera's rotation comes first in the product, so turn is applied within the camera's
    // frame, not the world's.
    transform().setPositionAndRotation(eye.transformPoint(offset), eye.rotation() * Transform::fromEuler(turn));
}

} // namespace tf
