// A light of the scene: directional, point or spot.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/scene/FieldCodec.h"

#include <array>
#include <string_view>

namespace tf {

template <class Owner>
class Reflector;

enum class LightType { directional, point, spot };

// Lights the scene. Directional lights shine along their entity's forward (+z) axis; the first
// one with shadows casts the scene's shadow maps. Point and spot lights fade out at range; a
// spot light's cone is spotAngle degrees wide around its forward axis.
class Light : public Component {
public:
    LightType lightType = LightType::directional; // "type" names the component in scene files
    Color color;
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;
    bool shadows = false; // only a directional light casts them; kept on the others

    static void reflect(Reflector<Light>& r);
};

} // namespace tf

template <>
struct tf::EnumNames<tf::LightType> {
    static constexpr std::array<std::string_view, 3> names{"directional", "point", "spot"};
};
