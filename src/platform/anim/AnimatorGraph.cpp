// Reading and writing an Animator's states and transitions.
#include "platform/anim/AnimatorGraph.h"

#include "platform/anim/ObjectFields.h"

namespace tf {

void FieldCodec<AnimatorState>::read(const Json& json, AnimatorState& out, ReadContext& ctx) {
    out = {};
    ObjectFields fields(json, ctx, {"name", "clip", "loop"});
    fields.required("name", out.name);
    fields.required("clip", out.clip);
    if (json.contains("loop")) fields.optional("loop", out.loop.emplace());
}

Json FieldCodec<AnimatorState>::write(const AnimatorState& value) {
    Json out{{"name", value.name}, {"clip", value.clip}};
    if (value.loop) out["loop"] = *value.loop;
    return out;
}

void FieldCodec<AnimatorTransition>::read(const Json& json, AnimatorTransition& out, ReadContext& ctx) {
    out = {};
    ObjectFields fields(json, ctx, {"from", "to", "when", "is", "fade"});
    fields.optional("from", out.from);
    fields.required("to", out.to);
    fields.required("when", out.when);
    fields.optional("is", out.is);
    fields.optional("fade", out.fade);
}

Json FieldCodec<AnimatorTransition>::write(const AnimatorTransition& value) {
    Json out{{"to", value.to}, {"when", value.when}, {"is", value.is}, {"fade", floatToJson(value.fade)}};
    if (!value.from.empty()) out["from"] = value.from;
    return out;
}

} // namespace tf
