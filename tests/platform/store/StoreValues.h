// Reads a key through the getter for its value's type.
#pragma once

#include "platform/store/SettingsStore.h"

#include <bit>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace tf::test {

inline void setValue(SettingsStore& store, const std::string& key, const SettingsStore::Value& value) {
    std::visit(
        [&](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::int32_t>)
                store.setInt(key, held);
            else if constexpr (std::is_same_v<T, float>)
                store.setFloat(key, held);
            else
                store.setString(key, held);
        },
        value);
}

// Reads key through the getter for the type that like holds.
inline SettingsStore::Value getValueLike(const SettingsStore& store, const std::string& key,
                                         const SettingsStore::Value& like) {
    if (std::holds_alternative<std::int32_t>(like)) return store.getInt(key);
    if (std::holds_alternative<float>(like)) return store.getFloat(key);
    return store.getString(key);
}

// Floats compare by bits so -0 and 0 differ and nothing is lost to rounding.
inline bool sameValue(const SettingsStore::Value& a, const SettingsStore::Value& b) {
    // Values of different types are unequal even when the numbers match, as int 1 and float 1.
    // This also keeps the std::get on b below from throwing.
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

using KeyedValues = std::vector<std::pair<std::string, SettingsStore::Value>>;

inline KeyedValues entriesOf(const SettingsStore& store) {
    KeyedValues all;
    for (const SettingsStore::Entry& entry : store.entries()) all.emplace_back(entry.key, entry.value);
    return all;
}

} // namespace tf::test
