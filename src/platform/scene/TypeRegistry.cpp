// Reflection: every component's and shared value's table of fields and operations.
#include "platform/scene/TypeRegistry.h"

#include "platform/core/Entity.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace tf {

// Searches in declaration order, so the first of two equal names wins. The result points into the
// vector and would dangle if more fields were added.
const FieldInfo* TypeInfo::field(std::string_view fieldName) const {
    for (const FieldInfo& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

const OperationInfo* TypeInfo::operation(std::string_view operationName) const {
    for (const OperationInfo& op : operations)
        if (op.name == operationName) return &op;
    return nullptr;
}

Json TypeInfo::writeFields(const void* owner) const {
    Json out = Json::object();
    for (const FieldInfo& f : fields) {
        Json value = f.write(owner);
        if (!f.omittedAt || value != *f.omittedAt) out[f.name] = std::move(value);
    }
    return out;
}

std::string describeArg(const OperationArg& arg) {
    struct Describe {
        std::string operator()(std::monostate) const { return "nothing"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        std::string operator()(float f) const { return floatToJson(f).dump(); }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(const glm::vec3& v) const { return FieldCodec<glm::vec3>::write(v).dump(); }
        std::string operator()(const EntityHandle& h) const {
            const Entity* e = h.get();
            return e ? "the entity " + e->name() : "an entity that no longer exists";
        }
    };
    return std::visit(Describe{}, arg);
}

namespace {

template <class Number>
bool parseWhole(const std::string& text, Number& out) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

} // namespace

std::string convertOperationArg(const OperationArg& arg, int& out) {
    if (const int* i = std::get_if<int>(&arg)) {
        out = *i;
        return {};
    }
    if (const std::string* s = std::get_if<std::string>(&arg); s && parseWhole(*s, out)) return {};
    return "expects an integer, got " + describeArg(arg);
}

std::string convertOperationArg(const OperationArg& arg, std::string& out) {
    if (const std::string* s = std::get_if<std::string>(&arg)) {
        out = *s;
        return {};
    }
    if (const int* i = std::get_if<int>(&arg)) {
        out = std::to_string(*i);
        return {};
    }
    return "expects a string argument";
}

std::string convertOperationArg(const OperationArg& arg, float& out) {
    if (const float* f = std::get_if<float>(&arg)) {
        out = *f;
        return {};
    }
    if (const int* i = std::get_if<int>(&arg)) {
        out = static_cast<float>(*i);
        return {};
    }
    if (const std::string* s = std::get_if<std::string>(&arg); s && parseWhole(*s, out)) return {};
    return "expects a number, got " + describeArg(arg);
}

std::string convertOperationArg(const OperationArg& arg, bool& out) {
    if (const bool* b = std::get_if<bool>(&arg)) {
        out = *b;
        return {};
    }
    return "expects true or false, got " + describeArg(arg);
}

std::string convertOperationArg(const OperationArg& arg, glm::vec3& out) {
    if (const glm::vec3* v = std::get_if<glm::vec3>(&arg)) {
        out = *v;
        return {};
    }
    return "expects a point [x, y, z], got " + describeArg(arg);
}

std::string convertOperationArg(const OperationArg& arg, Entity*& out) {
    const EntityHandle* handle = std::get_if<EntityHandle>(&arg);
    if (!handle) return "expects an entity, got " + describeArg(arg);
    out = handle->get();
    return out ? std::string() : "expects an entity, got " + describeArg(arg);
}

TypeRegistry& TypeRegistry::instance() {
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::add(std::string name, std::type_index type, bool component) {
    // Names must be unique among components only; a shared-values type may carry a component's
    // name, since it is not entered in byName_.
    if (byType_.contains(type) || (component && byName_.contains(name)))
        throw std::logic_error("type registered twice: " + name);
    // Held by pointer so the table's address stays put while types_ grows; both maps and shared_
    // keep that address.
    auto info = std::make_unique<TypeInfo>();
    info->name = std::move(name);
    info->type = type;
    TypeInfo& ref = *info;
    types_.push_back(std::move(info));
    if (component) byName_[ref.name] = &ref;
    byType_[type] = &ref;
    return ref;
}

void TypeRegistry::orderShared(const std::vector<std::string_view>& names) {
    std::vector<std::size_t> places;
    std::vector<const TypeInfo*> ordered;
    for (const std::string_view name : names) {
        const auto it = std::find_if(shared_.begin(), shared_.end(), [name](const TypeInfo* t) { return t->name == name; });
        if (it == shared_.end()) throw std::logic_error("no shared values named " + std::string(name));
        if (std::find(ordered.begin(), ordered.end(), *it) != ordered.end())
            throw std::logic_error("shared values named twice: " + std::string(name));
        places.push_back(static_cast<std::size_t>(it - shared_.begin()));
        ordered.push_back(*it);
    }
    std::sort(places.begin(), places.end());
    for (std::size_t i = 0; i < places.size(); ++i) shared_[places[i]] = ordered[i];
}

const TypeInfo* TypeRegistry::byName(std::string_view name) const {
    const auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::byType(std::type_index type) const {
    const auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

Component* TypeRegistry::findOn(const Entity& entity, std::string_view typeName) const {
    for (const auto& c : entity.components()) {
        // Matches the exact runtime type, so a derived component is not found under its base's
        // name. Components without a table are passed over.
        const TypeInfo* info = of(*c);
        if (info && info->name == typeName) return c.get();
    }
    return nullptr;
}

std::string TypeRegistry::call(Component& component, std::string_view operation, const OperationArg& arg) const {
    const TypeInfo* info = of(component);
    if (!info) return "component has no reflection table";
    const OperationInfo* op = info->operation(operation);
    if (!op) return info->name + " has no operation " + std::string(operation);
    std::string error = op->invoke(info->fromComponent(component), arg);
    // The operation's message lacks its subject, which is put in front here: "takes no argument"
    // becomes "Type.operation takes no argument".
    return error.empty() ? error : info->name + "." + std::string(operation) + " " + error;
}

} // namespace tf
