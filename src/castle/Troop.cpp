// Reading and dumping a deployable unit kind.
#include "castle/Troop.h"

namespace tf {

namespace {
template <class T>
void readMember(const Json& json, const char* key, T& out, ReadContext& ctx) {
    if (!json.contains(key)) return;
    PathSegment segment(ctx, std::string(key));
    FieldCodec<T>::read(json[key], out, ctx);
}
} // namespace

void FieldCodec<Troop>::read(const Json& json, Troop& out, ReadContext& ctx) {
    if (!json.is_object()) ctx.fail("expected an object with deployableTroops, troopCosts and buttonImage");
    out = {};
    readMember(json, "deployableTroops", out.deployableTroops, ctx);
    readMember(json, "troopCosts", out.troopCosts, ctx);
    readMember(json, "buttonImage", out.buttonImage, ctx);
}

Json FieldCodec<Troop>::write(const Troop& value) {
    return {{"deployableTroops", FieldCodec<TemplateRef>::write(value.deployableTroops)},
            {"troopCosts", value.troopCosts},
            {"buttonImage", FieldCodec<AssetRef<Image>>::write(value.buttonImage)},
            {"button", FieldCodec<EntityHandle>::write(value.button)}};
}

} // namespace tf
