// Reads and writes a list of flags field, which the general list codec cannot fill.
#pragma once

#include "platform/scene/FieldCodec.h"

#include <vector>

namespace tf {

// std::vector<bool> hands out proxies rather than bool&, so the general list codec cannot fill
// it; this one reads and writes each entry by value.
template <>
struct FieldCodec<std::vector<bool>> {
    static void read(const Json& json, std::vector<bool>& out, ReadContext& ctx) {
        if (!json.is_array()) ctx.fail("expected an array");
        out.assign(json.size(), false);
        for (std::size_t i = 0; i < json.size(); ++i) {
            PathSegment segment(ctx, i);
            bool entry = false;
            FieldCodec<bool>::read(json[i], entry, ctx);
            out[i] = entry;
        }
    }
    static Json write(const std::vector<bool>& values) {
        Json array = Json::array();
        for (const bool v : values) array.push_back(v);
        return array;
    }
};

} // namespace tf
