// A ray-cast hit kept past the frame it was made in.
#include "battlefield/TapHit.h"

#include "platform/physics/Physics.h"

namespace tf {

TapHit::TapHit(const RaycastHit& hit)
    : entity(hit.entity), point(hit.point), normal(hit.normal), distance(hit.distance) {}

TapHit tapHitOf(const std::optional<RaycastHit>& hit) { return hit ? TapHit(*hit) : TapHit{}; }

void FieldCodec<TapHit>::read(const Json& json, TapHit& out, ReadContext& ctx) {
    if (!json.is_object()) ctx.fail("expected an object with entity, point, normal and distance");
    out = {};
    readObjectMember(json, "entity", out.entity, ctx);
    readObjectMember(json, "point", out.point, ctx);
    readObjectMember(json, "normal", out.normal, ctx);
    readObjectMember(json, "distance", out.distance, ctx);
}

Json FieldCodec<TapHit>::write(const TapHit& value) {
    return {{"entity", FieldCodec<EntityHandle>::write(value.entity)},
            {"point", FieldCodec<glm::vec3>::write(value.point)},
            {"normal", FieldCodec<glm::vec3>::write(value.normal)},
            {"distance", floatToJson(value.distance)}};
}

void FieldCodec<Ray>::read(const Json& json, Ray& out, ReadContext& ctx) {
    if (!json.is_object() || !json.contains("origin") || !json.contains("direction"))
        ctx.fail("expected an object with origin and direction");
    readObjectMember(json, "origin", out.origin, ctx);
    readObjectMember(json, "direction", out.direction, ctx);
}

Json FieldCodec<Ray>::write(const Ray& value) {
    return {{"origin", FieldCodec<glm::vec3>::write(value.origin)},
            {"direction", FieldCodec<glm::vec3>::write(value.direction)}};
}

} // namespace tf
