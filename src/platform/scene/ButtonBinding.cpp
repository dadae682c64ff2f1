// What a widget's press calls: an entity, a component, an operation and its argument.
#include "platform/scene/ButtonBinding.h"

#include "platform/core/Entity.h"
#include "platform/scene/TypeRegistry.h"

namespace tf {

std::string ButtonBinding::invoke() const {
    Entity* target = entity.get();
    // The entity may have gone since the binding was read, so a missing target or component is
    // reported as text instead of being dereferenced.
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
        if (arg.is_string()) {
            out.arg = arg.get<std::string>();
        } else if (arg.is_number_integer()) {
            out.arg = readInt(arg, ctx);
        } else if (arg.is_number()) {
            out.arg = readFloat(arg, ctx);
        } else if (arg.is_boolean()) {
            out.arg = arg.get<bool>();
        } else if (arg.is_array()) {
            glm::vec3 point;
            FieldCodec<glm::vec3>::read(arg, point, ctx);
            out.arg = point;
        } else if (arg.is_object() && arg.size() == 1 && arg.contains("entity")) {
            PathSegment inner(ctx, "entity");
            out.arg = EntityHandle{};
            ctx.referEntity(std::get<EntityHandle>(out.arg), readString(arg["entity"], ctx));
        } else if (!arg.is_null()) {
            ctx.fail("expected a string, a number, true or false, [x, y, z] or {\"entity\": path}");
        }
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
    struct Write {
        Json operator()(std::monostate) const { return nullptr; }
        Json operator()(int i) const { return i; }
        Json operator()(const std::string& s) const { return s; }
        Json operator()(float f) const { return floatToJson(f); }
        Json operator()(bool b) const { return b; }
        Json operator()(const glm::vec3& v) const { return FieldCodec<glm::vec3>::write(v); }
        Json operator()(const EntityHandle& h) const { return Json{{"entity", FieldCodec<EntityHandle>::write(h)}}; }
    };
    if (!std::holds_alternative<std::monostate>(value.arg)) out["arg"] = std::visit(Write{}, value.arg);
    return out;
}

} // namespace tf
