// Who holds a base.
#pragma once

#include "platform/scene/FieldCodec.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace tf {

// Who holds a base. The player's own bases are "captured".
enum class baseSide : std::int32_t { neutral = 0, captured = 1, enemy = 2, outlander = 3 };
enum class baseType : std::int32_t { ground = 0, aerial = 1 };
// Who sent a convoy. There is no neutral convoy.
enum class troopSide : std::int32_t { player = 0, enemy = 1, outlander = 2 };
enum class troopType : std::int32_t { ground = 0, aerial = 1 };

// The two side enumerations number their values differently, so convoys and bases are paired
// by these tables and never by their numbers.
baseSide baseSideOf(troopSide side);
bool sameSide(troopSide convoy, baseSide base);
bool sameType(troopType convoy, baseType base);

// The words that go into entity names: "Player", "Enemy", "Outlander", "Neutral" and
// "Ground", "Aerial".
std::string_view sideWord(baseSide side);
std::string_view sideWord(troopSide side);
std::string_view typeWord(baseType type);
std::string_view typeWord(troopType type);

} // namespace tf

template <>
struct tf::EnumNames<tf::baseSide> {
    static constexpr std::array<std::string_view, 4> names{"neutral", "captured", "enemy", "outlander"};
};
template <>
struct tf::EnumNames<tf::baseType> {
    static constexpr std::array<std::string_view, 2> names{"ground", "aerial"};
};
template <>
struct tf::EnumNames<tf::troopSide> {
    static constexpr std::array<std::string_view, 3> names{"player", "enemy", "outlander"};
};
template <>
struct tf::EnumNames<tf::troopType> {
    static constexpr std::array<std::string_view, 2> names{"ground", "aerial"};
};
