// How one field type reads from a scene file and writes into a dump.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Entity.h"
#include "platform/core/EntityHandle.h"
#include "platform/scene/Json.h"
#include "platform/scene/ReadContext.h"

#include <glm/glm.hpp>

#include <array>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tf {

// How one field type reads from a scene file and writes into a dump. Specialise for new types.
template <class T, class = void>
struct FieldCodec;

// Names for an enumeration's values 0, 1, 2, ...; specialise to let files use the names.
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::names; };

// A float as the shortest decimal that reads back to it, so dumps show 0.3 rather than 0.30000001.
Json floatToJson(float value);
float readFloat(const Json& json, ReadContext& ctx);
int readInt(const Json& json, ReadContext& ctx);
const std::string& readString(const Json& json, ReadContext& ctx);
const Json& readArray(const Json& json, ReadContext& ctx, std::size_t size);

template <>
struct FieldCodec<bool> {
    static void read(const Json& json, bool& out, ReadContext& ctx) {
        if (!json.is_boolean()) ctx.fail("expected true or false");
        out = json.get<bool>();
    }
    static Json write(bool value) { return value; }
};

template <>
struct FieldCodec<int> {
    static void read(const Json& json, int& out, ReadContext& ctx) { out = readInt(json, ctx); }
    static Json write(int value) { return value; }
};

template <>
struct FieldCodec<float> {
    static void read(const Json& json, float& out, ReadContext& ctx) { out = readFloat(json, ctx); }
    static Json write(float value) { return floatToJson(value); }
};

template <>
struct FieldCodec<std::string> {
    static void read(const Json& json, std::string& out, ReadContext& ctx) { out = readString(json, ctx); }
    static Json write(const std::string& value) { return value; }
};

template <int N>
struct VectorCodec {
    template <class V>
    static void read(const Json& json, V& out, ReadContext& ctx) {
        const Json& array = readArray(json, ctx, N);
        for (int i = 0; i < N; ++i) {
            PathSegment segment(ctx, static_cast<std::size_t>(i));
            out[i] = readFloat(array[static_cast<std::size_t>(i)], ctx);
        }
    }
    template <class V>
    static Json write(const V& value) {
        Json array = Json::array();
        for (int i = 0; i < N; ++i) array.push_back(floatToJson(value[i]));
        return array;
    }
};

template <>
struct FieldCodec<glm::vec2> : VectorCodec<2> {};
template <>
struct FieldCodec<glm::vec3> : VectorCodec<3> {};
template <>
struct FieldCodec<glm::vec4> : VectorCodec<4> {};

// Colours read as [r, g, b], [r, g, b, a] (0..1) or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldCodec<Color> {
    static void read(const Json& json, Color& out, ReadContext& ctx);
    static Json write(const Color& value);
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void read(const Json& json, E& out, ReadContext& ctx) {
        if constexpr (NamedEnum<E>) {
            if (json.is_string()) {
                const auto& names = EnumNames<E>::names;
                for (std::size_t i = 0; i < names.size(); ++i)
                    if (names[i] == json.get_ref<const std::string&>()) {
                        out = static_cast<E>(i);
                        return;
                    }
                ctx.fail("unknown value \"" + json.get<std::string>() + "\"");
            }
        }
        if (!json.is_number_integer()) ctx.fail("expected a value name or number");
        const int value = readInt(json, ctx);
        if constexpr (NamedEnum<E>)
            if (value < 0 || static_cast<std::size_t>(value) >= EnumNames<E>::names.size()) ctx.fail("unknown value " + std::to_string(value));
        out = static_cast<E>(value);
    }
    static Json write(E value) { return static_cast<int>(value); }
};

// Entity references are paths of names inside the same file; null means none.
template <>
struct FieldCodec<EntityHandle> {
    static void read(const Json& json, EntityHandle& out, ReadContext& ctx) {
        out = {};
        if (json.is_null()) return;
        ctx.referEntity(out, readString(json, ctx));
    }
    static Json write(const EntityHandle& value) {
        const Entity* e = value.get();
        return e ? Json(e->id()) : Json(nullptr);
    }
};

// Where a field value keeps entity handles, so a template plan can link the handles of a copied
// value anew. Specialise next to the codec of every type that holds handles.
template <class T, class = void>
struct FieldHandles {
    static constexpr bool any = false;
    static void collect(T& /*value*/, std::vector<EntityHandle*>& /*out*/) {}
};

template <>
struct FieldHandles<EntityHandle> {
    static constexpr bool any = true;
    static void collect(EntityHandle& value, std::vector<EntityHandle*>& out) { out.push_back(&value); }
};

template <class T>
struct FieldHandles<std::vector<T>> {
    static constexpr bool any = FieldHandles<T>::any;
    static void collect(std::vector<T>& values, std::vector<EntityHandle*>& out) {
        if constexpr (any)
            for (T& value : values) FieldHandles<T>::collect(value, out);
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void read(const Json& json, std::vector<T>& out, ReadContext& ctx) {
        if (!json.is_array()) ctx.fail("expected an array");
        // Sized first: entity references keep pointers to the elements.
        out.assign(json.size(), T{});
        for (std::size_t i = 0; i < json.size(); ++i) {
            PathSegment segment(ctx, i);
            FieldCodec<T>::read(json[i], out[i], ctx);
        }
    }
    static Json write(const std::vector<T>& values) {
        Json array = Json::array();
        for (const T& v : values) array.push_back(FieldCodec<T>::write(v));
        return array;
    }
};

// Reads the member `key` of an object into out when the object has it, so that an error names it.
template <class T>
void readObjectMember(const Json& json, const char* key, T& out, ReadContext& ctx) {
    if (!json.contains(key)) return;
    PathSegment segment(ctx, std::string(key));
    FieldCodec<T>::read(json[key], out, ctx);
}

} // namespace tf
