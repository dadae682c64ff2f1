// A ray-cast hit kept past the frame it was made in.
#pragma once

#include "platform/core/EntityHandle.h"
#include "platform/core/Ray.h"
#include "platform/scene/FieldCodec.h"

#include <glm/glm.hpp>

#include <optional>

namespace tf {

struct RaycastHit;

// A ray-cast hit kept past the frame it was made in: the physics hit points at its entity
// only until the frame ends, so a field holds a weak handle instead.
struct TapHit {
    EntityHandle entity;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;

    TapHit() = default;
    explicit TapHit(const RaycastHit& hit);
};

// What a component keeps of a cast: the hit, or an empty one when the ray met nothing.
TapHit tapHitOf(const std::optional<RaycastHit>& hit);

} // namespace tf

// Dumped as {"entity": id or null, "point", "normal", "distance"}; files may set them the same
// way, naming the entity by its path.
template <>
struct tf::FieldCodec<tf::TapHit> {
    static void read(const Json& json, TapHit& out, ReadContext& ctx);
    static Json write(const TapHit& value);
};

// Dumped as {"origin": [x, y, z], "direction": [x, y, z]}.
template <>
struct tf::FieldCodec<tf::Ray> {
    static void read(const Json& json, Ray& out, ReadContext& ctx);
    static Json write(const Ray& value);
};
