// The player's military rank, worked out from the conquest experience and kept in the store.
#include "frontend/rankManager.h"

#include "battlefield/StoreKeys.h"
#include "platform/store/SettingsStore.h"

#include <array>

namespace tf {

namespace {
constexpr std::array<std::int32_t, 5> kThresholds{rankManager::rank_lvl_1_min, rankManager::rank_lvl_2_min,
                                                  rankManager::rank_lvl_3_min, rankManager::rank_lvl_4_min,
                                                  rankManager::rank_lvl_5_min};
constexpr std::array<std::string_view, 6> kLabels{rankManager::rank_lvl_0_lable, rankManager::rank_lvl_1_lable,
                                                  rankManager::rank_lvl_2_lable, rankManager::rank_lvl_3_lable,
                                                  rankManager::rank_lvl_4_lable, rankManager::rank_lvl_5_lable};
} // namespace

std::optional<int> rankManager::rankOf(std::int32_t exp) {
    if (exp < 0) return std::nullopt;
    int rank = 0;
    // Meeting a threshold exactly is enough: 8000 gives rank 2, while 7999 gives rank 1.
    for (std::int32_t threshold : kThresholds)
        if (exp >= threshold) ++rank;
    return rank;
}

// An index outside 0 to 5 makes at() throw; rankOf stays inside, from no threshold reached to all
// five.
std::string_view rankManager::labelOf(int rank) { return kLabels.at(static_cast<std::size_t>(rank)); }

void rankManager::updateRankState(SettingsStore& store, std::int32_t exp) {
    const std::optional<int> rank = rankOf(exp);
    if (!rank) return;
    write(store, keys::rankIndex, *rank);
    write(store, keys::currentRank, std::string(labelOf(*rank)));
}

} // namespace tf
