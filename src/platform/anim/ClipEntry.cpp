// Reading and writing authored clips.
#include "platform/anim/ClipEntry.h"

#include "platform/anim/ObjectFields.h"

namespace tf {

void FieldCodec<ClipEntry>::read(const Json& json, ClipEntry& out, ReadContext& ctx) {
    out = {};
    ObjectFields fields(json, ctx, {"name", "length", "loop"});
    fields.required("name", out.name);
    fields.optional("length", out.length);
    fields.optional("loop", out.loop);
    if (out.length < 0.0f) ctx.fail("a clip's length cannot be negative");
}

Json FieldCodec<ClipEntry>::write(const ClipEntry& value) {
    return {{"name", value.name}, {"length", floatToJson(value.length)}, {"loop", value.loop}};
}

} // namespace tf
