// A population together with where it sits in its list.
#pragma once

#include "platform/scene/FieldCodec.h"

#include <string>

namespace tf {

// A population together with where it sits in its list. The index is kept as a float, as the
// commanders have always stored it, and is truncated back to a whole position when used.
struct ValueAtIndex {
    float value = 0.0f;
    float index = 0.0f;

    bool operator==(const ValueAtIndex&) const = default;
};

// "(3.0, 1.0)": both numbers with one decimal, as the commanders' reports write them.
std::string describe(const ValueAtIndex& pair);

// Reads and dumps as [value, index].
template <>
struct FieldCodec<ValueAtIndex> {
    static void read(const Json& json, ValueAtIndex& out, ReadContext& ctx);
    static Json write(const ValueAtIndex& value);
};

} // namespace tf
