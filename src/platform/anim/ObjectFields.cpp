// Key checks of authored objects.
#include "platform/anim/ObjectFields.h"

#include <algorithm>

namespace tf {

ObjectFields::ObjectFields(const Json& json, ReadContext& ctx, std::initializer_list<const char*> known)
    : json_(json), ctx_(ctx) {
    if (!json.is_object()) ctx.fail("expected an object");
    for (const auto& [key, value] : json.items()) {
        if (std::any_of(known.begin(), known.end(), [&](const char* k) { return key == k; })) continue;
        PathSegment segment(ctx, key);
        ctx.fail("unknown key");
    }
}

} // namespace tf
