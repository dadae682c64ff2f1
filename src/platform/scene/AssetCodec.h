// How an asset reference field reads from a scene file and writes into a dump.
#pragma once

#include "platform/core/Runtime.h"
#include "platform/scene/Assets.h"
#include "platform/scene/FieldCodec.h"

namespace tf {

template <class T>
struct FieldCodec<AssetRef<T>> {
    static void read(const Json& json, AssetRef<T>& out, ReadContext& ctx) {
        // Clearing first makes null an empty reference rather than leaving the old one.
        out = {};
        if (json.is_null()) return;
        out.path = readString(json, ctx);
        try {
            out.asset = ctx.runtime().template service<Assets>().template load<T>(out.path);
        } catch (const LoadError& e) {
            ctx.fail(e.what());
        }
    }
    static Json write(const AssetRef<T>& value) { return value.path.empty() ? Json(nullptr) : Json(value.path); }
};

} // namespace tf
