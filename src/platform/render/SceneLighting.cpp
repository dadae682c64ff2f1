// A scene's own ambient light.
#include "platform/render/SceneLighting.h"

#include "platform/core/Runtime.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/TypeRegistry.h"

namespace tf {

void SceneLighting::reflect(Reflector<SceneLighting>& r) { r.field("ambientColor", &SceneLighting::ambientColor); }

void SceneLighting::onCreate() {
    if (auto* settings = runtime().findService<RenderSettings>()) settings->setAmbientLight(ambientColor);
}

} // namespace tf
