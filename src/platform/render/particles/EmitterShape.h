// Where new particles start and which way they fly.
#pragma once

#include "platform/scene/FieldCodec.h"

#include <glm/glm.hpp>

#include <array>
#include <string_view>

namespace tf {

class Random;

// Where new particles start and which way they fly, in the emitter's own space (forward +z):
//   sphere  anywhere inside `radius`, flying outward
//   cone    on a disc of `radius` facing +z, flying forward and spreading out to `angle`
//           degrees from the axis at the disc's rim
//   box     anywhere inside `boxSize` centred on the entity, flying forward
enum class EmitterShapeKind { sphere, cone, box };

struct EmitterShape {
    EmitterShapeKind kind = EmitterShapeKind::cone;
    float radius = 0.5f;
    float angle = 25.0f; // degrees
    glm::vec3 boxSize{1.0f};
};

struct EmitterSpawn {
    glm::vec3 position{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f}; // unit length
};

// Draws a start point; emitters pass the cosmetic source.
EmitterSpawn spawnFrom(const EmitterShape& shape, Random& random);

} // namespace tf

template <>
struct tf::EnumNames<tf::EmitterShapeKind> {
    static constexpr std::array<std::string_view, 3> names{"sphere", "cone", "box"};
};
