// What a widget's press calls: an entity, a component, an operation and its argument.
#pragma once

#include "platform/core/EntityHandle.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Operation.h"

#include <string>
#include <vector>

namespace tf {

// What a widget's press calls: an operation of a component on an entity, with an optional
// argument: a string, a whole or real number, true or false, a point [x, y, z] or an entity
// {"entity": "path"}. In files:
//   {"entity": "Canvas/Menu", "component": "Manager", "operation": "StarGame", "arg": "3"}
struct ButtonBinding {
    EntityHandle entity;
    std::string component;
    std::string operation;
    OperationArg arg;

    bool bound() const { return !operation.empty(); }
    // Returns an error message, or "" once the operation ran.
    std::string invoke() const;
};

template <>
struct FieldCodec<ButtonBinding> {
    static void read(const Json& json, ButtonBinding& out, ReadContext& ctx);
    static Json write(const ButtonBinding& value);
};

template <>
struct FieldHandles<ButtonBinding> {
    static constexpr bool any = true;
    static void collect(ButtonBinding& value, std::vector<EntityHandle*>& out) {
        out.push_back(&value.entity);
        if (EntityHandle* arg = std::get_if<EntityHandle>(&value.arg)) out.push_back(arg);
    }
};

} // namespace tf
