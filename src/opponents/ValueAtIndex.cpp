// A population together with where it sits in its list.
#include "opponents/ValueAtIndex.h"

#include <cstdio>

namespace tf {

std::string describe(const ValueAtIndex& pair) {
    char text[64];
    // The buffer size is passed along, so longer text is cut off instead of overrunning it.
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", static_cast<double>(pair.value), static_cast<double>(pair.index));
    return text;
}

void FieldCodec<ValueAtIndex>::read(const Json& json, ValueAtIndex& out, ReadContext& ctx) {
    const Json& array = readArray(json, ctx, 2);
    {
        // The block ends this path segment before the next one begins, so element 1 is not
        // reported as lying inside element 0.
        PathSegment segment(ctx, std::size_t{0});
        out.value = readFloat(array[0], ctx);
    }
    PathSegment segment(ctx, std::size_t{1});
    out.index = readFloat(array[1], ctx);
}

Json FieldCodec<ValueAtIndex>::write(const ValueAtIndex& value) {
    return Json::array({floatToJson(value.value), floatToJson(value.index)});
}

} // namespace tf
