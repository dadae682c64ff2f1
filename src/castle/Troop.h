// One kind of unit the player can deploy, with its price and its button.
#pragma once

#include "platform/core/EntityHandle.h"
#include "platform/render/Image.h"
#include "platform/scene/AssetCodec.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Template.h"

#include <cstdint>

namespace tf {

struct Troop {
    TemplateRef deployableTroops; // it, or a child, carries the Character
    std::int32_t troopCosts = 0;  // gold
    AssetRef<Image> buttonImage;
    EntityHandle button; // made at the start of the battle
};

// In files: {"deployableTroops": "templates/castle/Knight.json", "troopCosts": 100,
// "buttonImage": "textures/castle/knight_button.png"}; "button" is dumped, not read.
template <>
struct FieldCodec<Troop> {
    static void read(const Json& json, Troop& out, ReadContext& ctx);
    static Json write(const Troop& value);
};

template <>
struct FieldHandles<Troop> {
    static constexpr bool any = true;
    static void collect(Troop& value, std::vector<EntityHandle*>& out) { out.push_back(&value.button); }
};

} // namespace tf
