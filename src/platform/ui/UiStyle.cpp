// How an immediate-mode box, label, button or field looks.
#include "platform/ui/UiStyle.h"

#include "platform/scene/TypeRegistry.h"

namespace tf {

namespace {

// The style's keys, through the same table machinery as component fields.
const TypeInfo& styleTable() {
    // Built on the first call and kept for the program's life, so the field pointers that read()
    // takes from it stay valid.
    static const TypeInfo table = [] {
        TypeInfo info;
        info.name = "UiStyle";
        Reflector<UiStyle> r(info);
        r.field("fontSize", &UiStyle::fontSize)
            .field("textColor", &UiStyle::textColor)
            .field("background", &UiStyle::background)
            .field("alignment", &UiStyle::alignment)
            .field("bold", &UiStyle::bold)
            .field("cornerRadius", &UiStyle::cornerRadius)
            .field("padding", &UiStyle::padding);
        return info;
    }();
    return table;
}

} // namespace

void FieldCodec<UiStyle>::read(const Json& json, UiStyle& out, ReadContext& ctx) {
    // Defaults come back first, so keys left out do not keep values from an earlier read, and null
    // means a default style.
    out = {};
    if (json.is_null()) return;
    if (!json.is_object()) ctx.fail("expected a style object such as {\"fontSize\": 18}");
    const TypeInfo& table = styleTable();
    for (const auto& [key, value] : json.items()) {
        PathSegment segment(ctx, key);
        const FieldInfo* field = table.field(key);
        // The line after this relies on fail() not returning, since field is null here.
        if (!field) ctx.fail("unknown style key");
        field->read(&out, value, ctx);
    }
}

Json FieldCodec<UiStyle>::write(const UiStyle& value) { return styleTable().writeFields(&value); }

} // namespace tf
