// Every key of the settings store with the one type it is used with.
#include "battlefield/StoreKeys.h"

#include <cctype>
#include <charconv>

namespace tf {

namespace keys {

std::string userRecord(int level, int campaign) {
    return "userRecord_Level_" + std::to_string(level) + "_Campaign_" + std::to_string(campaign);
}

std::string playerLevelForCampaign(int campaign) { return "playerLevelForCampaign_" + std::to_string(campaign); }

std::string savedLevel(int level) { return "SavedLevel" + std::to_string(level); }

std::string levelLock(int world, int level) { return "scene" + std::to_string(world) + ":" + std::to_string(level); }

} // namespace keys

ConquestLevel conquestLevelOf(std::string_view sceneName) {
    std::string digits;
    for (char c : sceneName)
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    ConquestLevel result;
    result.level = parseLevel(digits);
    result.campaign = sceneName.find("Two") != std::string_view::npos ? 2 : 1;
    result.endless = sceneName == kEndlessLevel;
    return result;
}

std::int32_t parseLevel(std::string_view text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end) return 0;
    return value;
}

bool levelIsAbove(std::string_view level, std::string_view other) { return parseLevel(level) > parseLevel(other); }

} // namespace tf
