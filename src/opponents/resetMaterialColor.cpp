// Undoes any tint the template's material carries: the entity starts opaque white.
#include "opponents/resetMaterialColor.h"

#include "platform/render/MeshRenderer.h"

namespace tf {

void resetMaterialColor::reflect(Reflector<resetMaterialColor>&) {}

void resetMaterialColor::onStart() {
    if (MeshRenderer* renderer = getComponent<MeshRenderer>()) renderer->material().color = Color{1.0f, 1.0f, 1.0f, 1.0f};
}

} // namespace tf
