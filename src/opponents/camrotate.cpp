// A quarter turn of a camera's heading about the vertical, keeping its pitch.
#include "opponents/camrotate.h"

#include "battlefield/StoreKeys.h"
#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"

#include <glm/gtc/quaternion.hpp>

namespace tf {

void turnQuarter(Transform& camera) {
    const glm::quat turn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    // Normalizing after each turn keeps rounding errors from piling up over many presses.
    camera.setLocalRotation(glm::normalize(turn * camera.localRotation()));
}

void camrotate::reflect(Reflector<camrotate>& r) { r.operation("camrotation", &camrotate::camrotation); }

void camrotate::onStart() { write(runtime().service<SettingsStore>(), keys::camera, 1); }

void camrotate::camrotation() {
    if (Camera* camera = Camera::main(runtime())) turnQuarter(camera->transform());
    SettingsStore& store = runtime().service<SettingsStore>();
    write(store, keys::camera, read(store, keys::camera) == 1 ? 0 : 1);
}

} // namespace tf
