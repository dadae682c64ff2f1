// Reflection: every component's and shared value's table of fields and operations.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/FramePasses.h"
#include "platform/core/Runtime.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Json.h"
#include "platform/scene/Operation.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace tf {

// Writes a value taken earlier into an owner's field, noting where the entity handles in the
// written value sit (see FieldHandles): how a template plan sets a field without the file.
using FieldWrite = std::function<void(void* owner, std::vector<EntityHandle*>& handles)>;

struct FieldInfo {
    std::string name;
    // Empty for a value that is only shown in the state dump.
    std::function<void(void* owner, const Json& json, ReadContext& ctx)> read;
    std::function<Json(const void* owner)> write;
    // Copies the owner's current value for writing it elsewhere, noting where the entity handles
    // in the owner's value sit. Empty when read is.
    std::function<FieldWrite(void* owner, std::vector<EntityHandle*>& handles)> capture;
    // Set for a field the dump leaves out while it holds this value (its default).
    std::optional<Json> omittedAt;
};

struct OperationInfo {
    std::string name;
    // Returns an error message, or an empty string when the call went through.
    std::function<std::string(void* owner, const OperationArg& arg)> invoke;
};

// The reflection table of one component or shared-values type: its file name, fields in
// declaration order and the operations buttons and scripts may call.
struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    std::function<std::unique_ptr<Component>()> create;   // components only
    std::function<void*(Component&)> fromComponent;       // components only
    std::function<void*(Runtime&)> sharedInstance;        // shared values only
    FramePassSet passes = kEveryFramePass;                // components only: the passes it has hooks for

    const FieldInfo* field(std::string_view fieldName) const;
    const OperationInfo* operation(std::string_view operationName) const;
    Json writeFields(const void* owner) const;
};

std::string describeArg(const OperationArg& arg);
// Fits an argument to an operation's parameter; returns an error message or "". Whole numbers
// serve where a float is asked, and a number in a string where a number is.
std::string convertOperationArg(const OperationArg& arg, int& out);
std::string convertOperationArg(const OperationArg& arg, std::string& out);
std::string convertOperationArg(const OperationArg& arg, float& out);
std::string convertOperationArg(const OperationArg& arg, bool& out);
std::string convertOperationArg(const OperationArg& arg, glm::vec3& out);
// The entity must still exist.
std::string convertOperationArg(const OperationArg& arg, Entity*& out);

// Collects a type's table; each reflected type has `static void reflect(Reflector<T>&)`.
template <class Owner>
class Reflector {
public:
    explicit Reflector(TypeInfo& info) : info_(info) {}

    template <class T, class Base>
        requires std::is_base_of_v<Base, Owner>
    Reflector& field(std::string name, T Base::*member) {
        info_.fields.push_back(
            {std::move(name),
             [member](void* o, const Json& json, ReadContext& ctx) {
                 FieldCodec<T>::read(json, static_cast<Owner*>(o)->*member, ctx);
             },
             [member](const void* o) { return FieldCodec<T>::write(static_cast<const Owner*>(o)->*member); },
             [member](void* o, std::vector<EntityHandle*>& handles) -> FieldWrite {
                 T& current = static_cast<Owner*>(o)->*member;
                 FieldHandles<T>::collect(current, handles);
                 return [member, value = current](void* target, std::vector<EntityHandle*>& found) {
                     T& field = static_cast<Owner*>(target)->*member;
                     field = value;
                     FieldHandles<T>::collect(field, found);
                 };
             },
             {}});
        return *this;
    }

    // A field the state dump shows only once it differs from its default, so scenes that leave
    // it alone dump just as they did before the field existed.
    template <class T, class Base>
        requires std::is_base_of_v<Base, Owner> && std::is_default_constructible_v<Owner>
    Reflector& optionalField(std::string name, T Base::*member) {
        field(std::move(name), member);
        const Owner fresh;
        info_.fields.back().omittedAt = FieldCodec<T>::write(fresh.*member);
        return *this;
    }

    // A value worked out by the component, shown in the state dump but never read from files.
    template <class R, class Base>
        requires std::is_base_of_v<Base, Owner>
    Reflector& shown(std::string name, R (Base::*getter)() const) {
        using Value = std::remove_cvref_t<R>;
        info_.fields.push_back({std::move(name), {},
                                [getter](const void* o) {
                                    return FieldCodec<Value>::write((static_cast<const Owner*>(o)->*getter)());
                                },
                                {},
                                {}});
        return *this;
    }

    template <class R, class Base>
        requires std::is_base_of_v<Base, Owner>
    Reflector& operation(std::string name, R (Base::*fn)()) {
        info_.operations.push_back({std::move(name), [fn](void* o, const OperationArg& arg) -> std::string {
                                        if (!std::holds_alternative<std::monostate>(arg)) return "takes no argument";
                                        (static_cast<Owner*>(o)->*fn)();
                                        return {};
                                    }});
        return *this;
    }

    template <class R, class A, class Base>
        requires std::is_base_of_v<Base, Owner>
    Reflector& operation(std::string name, R (Base::*fn)(A)) {
        using Arg = std::remove_cvref_t<A>;
        info_.operations.push_back({std::move(name), [fn](void* o, const OperationArg& arg) -> std::string {
                                        Arg value{};
                                        if (std::string error = convertOperationArg(arg, value); !error.empty()) return error;
                                        (static_cast<Owner*>(o)->*fn)(value);
                                        return {};
                                    }});
        return *this;
    }

private:
    TypeInfo& info_;
};

// Every reflected type of the program. Filled once at start-up, before any runtime exists, and
// read-only after that, so runtimes can share it.
class TypeRegistry {
public:
    static TypeRegistry& instance();

    template <class T>
    void addComponent(std::string name) {
        TypeInfo& info = add(std::move(name), typeid(T), true);
        info.create = [] { return std::make_unique<T>(); };
        info.passes = framePassesOf<T>();
        info.fromComponent = [](Component& c) -> void* { return static_cast<T*>(&c); };
        Reflector<T> reflector(info);
        T::reflect(reflector);
    }

    // Shared values, dumped under the class's name; T is the class (with a nested Statics
    // struct) or the struct itself.
    template <class T>
    void addShared(std::string name) {
        using Values = typename SharedValuesOf<T>::type;
        TypeInfo& info = add(std::move(name), typeid(Values), false);
        info.sharedInstance = [](Runtime& rt) -> void* { return &rt.shared<T>(); };
        Reflector<Values> reflector(info);
        Values::reflect(reflector);
        shared_.push_back(&info);
    }

    // A component type by its name in scene files.
    const TypeInfo* byName(std::string_view name) const;
    const TypeInfo* byType(std::type_index type) const;
    const TypeInfo* of(const Component& component) const { return byType(typeid(component)); }
    // Shared values in registration order, except as orderShared arranged them.
    const std::vector<const TypeInfo*>& sharedTypes() const { return shared_; }
    // Lists the named shared values in the given order, in the places they hold among the
    // others, so the caller decides their order whatever order the modules registered them in.
    // Throws when a name is not a registered shared value or is named twice.
    void orderShared(const std::vector<std::string_view>& names);

    // Finds a component of the given reflected name on an entity.
    Component* findOn(const Entity& entity, std::string_view typeName) const;
    // Calls an operation by component and operation name; returns an error message or "".
    std::string call(Component& component, std::string_view operation, const OperationArg& arg) const;

private:
    // Components are found by name (scene files); shared values only by type.
    TypeInfo& add(std::string name, std::type_index type, bool component);

    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string, const TypeInfo*> byName_;
    std::unordered_map<std::type_index, const TypeInfo*> byType_;
    std::vector<const TypeInfo*> shared_;
};

} // namespace tf
