// Reading and dumping a deployable unit kind.
#include "castle/Troop.h"

namespace tf {

void FieldCodec<Troop>::read(const Json& json, Troop& out, ReadContext& ctx) {
    if (!json.is_object()) ctx.fail("expected an object with deployableTroops, troopCosts and buttonImage");
    out = {};
    readObjectMember(json, "deployableTroops", out.deployableTroops, ctx);
    readObjectMember(json, "troopCosts", out.troopCosts, ctx);
    readObjectMember(json, "buttonImage", out.buttonImage, ctx);
}

Json FieldCodec<Troop>::write(const Troop& value) {
    return {{"deployableTroops", FieldCodec<TemplateRef>::write(value.deployableTroops)},
            {"troopCosts", value.troopCosts},
            {"buttonImage", FieldCodec<AssetRef<Image>>::write(value.buttonImage)},
            {"button", FieldCodec<EntityHandle>::write(value.button)}};
}

} // namespace tf
