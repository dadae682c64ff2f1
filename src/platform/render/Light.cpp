// A light of the scene: directional, point or spot.
#include "platform/render/Light.h"

#include "platform/scene/TypeRegistry.h"

namespace tf {

void Light::reflect(Reflector<Light>& r) {
    r.field("lightType", &Light::lightType)
        .field("color", &Light::color)
        .field("intensity", &Light::intensity)
        .field("range", &Light::range)
        .field("spotAngle", &Light::spotAngle)
        .field("shadows", &Light::shadows);
}

} // namespace tf
