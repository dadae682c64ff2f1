// The castle battle's level table, compiled in.
#include "castle/EnemySpawnData.h"

#include "battlefield/StoreKeys.h"

#include <charconv>
#include <string>
#include <string_view>

namespace tf {

EnemySpawnData::EnemySpawnData() {
    // Level, first wave, seconds between enemies, seconds between waves, seconds before the
    // first, enemies added per wave, spawn points drawn at random.
    enemySpawnList = {
        {1, 6, 5, 5, 10, 0, true},  {2, 6, 5, 9, 10, 0, true},  {3, 6, 5, 9, 9, 0, true},
        {4, 6, 5, 9, 9, 1, true},   {5, 6, 5, 8, 9, 1, true},   {6, 6, 5, 8, 8, 1, true},
        {7, 7, 5, 7, 8, 1, true},   {8, 7, 4, 7, 8, 1, true},   {9, 7, 4, 7, 7, 1, true},
        {10, 7, 4, 6, 7, 1, true},  {11, 7, 4, 6, 7, 2, true},  {12, 7, 4, 6, 6, 2, true},
        {13, 6, 4, 5, 6, 2, true},  {14, 6, 4, 5, 5, 2, true},  {15, 6, 4, 4, 5, 2, true},
        {16, 6, 4, 4, 5, 2, true},  {17, 7, 4, 4, 5, 2, true},  {18, 7, 4, 4, 5, 2, true},
        {19, 7, 4, 4, 5, 3, true},  {20, 7, 4, 4, 5, 3, true},  {21, 7, 4, 4, 4, 3, true},
        {22, 7, 4, 4, 4, 3, true},  {23, 8, 4, 4, 4, 3, true},  {24, 8, 4, 4, 4, 4, true},
        {25, 8, 4, 4, 4, 4, true},  {26, 8, 4, 4, 4, 4, true},  {27, 8, 4, 3, 4, 2, true},
        {28, 9, 4, 3, 4, 2, true},  {29, 9, 4, 3, 3, 2, true},  {30, 9, 4, 3, 3, 2, true},
        {31, 8, 4, 3, 2, 2, true},  {32, 8, 4, 3, 2, 2, true},  {33, 8, 4, 3, 2, 4, true},
    };
}

std::optional<std::int32_t> EnemySpawnData::GetCurrentLevelFromPrefs(const SettingsStore& store) const {
    const std::string stored = read(store, keys::TarvikCurrentLevel);
    const std::string_view text = stored.empty() ? std::string_view("1") : std::string_view(stored);
    std::int32_t level = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, level);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return level;
}

const EnemySpawnProperties* EnemySpawnData::GetLevelProperties(const SettingsStore& store) const {
    const std::optional<std::int32_t> level = GetCurrentLevelFromPrefs(store);
    if (!level || *level < 1 || static_cast<std::size_t>(*level) > enemySpawnList.size()) return nullptr;
    return &enemySpawnList[static_cast<std::size_t>(*level - 1)];
}

} // namespace tf
