// What a widget's press calls: an entity, a component, an operation and its argument.
#include "platform/scene/ButtonBinding.h"

#include "platform/core/Entity.h"
#include "platform/scene/TypeRegistry.h"

namespace tf {

std::string ButtonBinding::invoke() const {
    Entity* target = entity.get();
    if (!target) return "the entity of " + component + "." + operation + " no longer exists";
    const TypeRegistry& registry = TypeRegistry::instance();
    Component* c = registry.findOn(*target, component);
    if (!c) return target->name() + " has no " + component;
    return registry.call(*c, operation, arg);
}

void FieldCodec<ButtonBinding>::read(const Json& json, ButtonBinding& out, ReadContext& ctx) {
    out = {};
    if (json.is_null()) return;
    if (!json.is_object()) ctx.fail("expected {\"entity\", \"component\", \"operation\"}");
    for (const auto& [key, value] : json.items())
        if (key != "entity" && key != "component" && key != "operation" && key != "arg") {
            PathSegment segment(ctx, key);
            ctx.fail("unknown binding key");
        }
    for (const char* key : {"entity", "component", "operation"})
        if (!json.contains(key)) ctx.fail(std::string("binding without \"") + key + "\"");
    {
        PathSegment segment(ctx, "component");
        out.component = readString(json["component"], ctx);
    }
    {
        PathSegment segment(ctx, "operation");
        out.operation = readString(json["operation"], ctx);
    }
    if (json.contains("arg")) {
        PathSegment segment(ctx, "arg");
        const Json& arg = json["arg"];
        if (arg.is_string())
            out.arg = arg.get<std::string>();
        else if (arg.is_number_integer())
            out.arg = readInt(arg, ctx);
        else if (!arg.is_null())
            ctx.fail("expected a string or an integer");
    }
    PathSegment segment(ctx, "entity");
    const std::string component = out.component;
    const std::string operation = out.operation;
    ctx.referEntity(out.entity, readString(json["entity"], ctx), [component, operation, &ctx](Entity& target) {
        const TypeRegistry& registry = TypeRegistry::instance();
        const Component* c = registry.findOn(target, component);
        if (!c) ctx.fail(target.name() + " has no " + component);
        if (!registry.of(*c)->operation(operation)) ctx.fail(component + " has no operation " + operation);
    });
}

Json FieldCodec<ButtonBinding>::write(const ButtonBinding& value) {
    if (!value.bound()) return nullptr;
    Json out = Json::object();
    out["entity"] = FieldCodec<EntityHandle>::write(value.entity);
    out["component"] = value.component;
    out["operation"] = value.operation;
    if (const int* i = std::get_if<int>(&value.arg)) out["arg"] = *i;
    if (const std::string* s = std::get_if<std::string>(&value.arg)) out["arg"] = *s;
    return out;
}

} // namespace tf
