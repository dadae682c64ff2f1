// The player's military rank, worked out from the conquest experience and kept in the store.
#pragma once

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace tf {

class SettingsStore;

// The player's military rank, worked out from the conquest experience and kept in the store.
// Everything here is constant; no instance is needed.
class rankManager : public Component {
public:
    static constexpr std::int32_t rank_lvl_1_min = 4000;
    static constexpr std::int32_t rank_lvl_2_min = 8000;
    static constexpr std::int32_t rank_lvl_3_min = 12000;
    static constexpr std::int32_t rank_lvl_4_min = 16000;
    static constexpr std::int32_t rank_lvl_5_min = 20000;
    static constexpr std::string_view rank_lvl_0_lable = "Soldier [lvl 0]";
    static constexpr std::string_view rank_lvl_1_lable = "Private [lvl 1]";
    static constexpr std::string_view rank_lvl_2_lable = "Lieutenant [lvl 2]";
    static constexpr std::string_view rank_lvl_3_lable = "Captain [lvl 3]";
    static constexpr std::string_view rank_lvl_4_lable = "Colonel [lvl 4]";
    static constexpr std::string_view rank_lvl_5_lable = "General [lvl 5]";

    static void reflect(Reflector<rankManager>&) {}

    // The rank index of an experience total; none for a negative total.
    static std::optional<int> rankOf(std::int32_t exp);
    static std::string_view labelOf(int rank);
    // Stores the rank index and its label together; a negative total stores nothing.
    static void updateRankState(SettingsStore& store, std::int32_t exp);
};

} // namespace tf
