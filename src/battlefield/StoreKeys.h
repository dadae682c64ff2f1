// Every key of the settings store with the one type it is used with.
#pragma once

#include "platform/store/SettingsStore.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tf {

// A name in the settings store together with the one value type it is ever used with, so a
// key cannot be read as an int in one place and as a float in another.
template <class Value>
struct StoreKey {
    std::string_view name;
};

namespace keys {

// Conquest campaign: progress and statistics.
inline constexpr StoreKey<std::int32_t> userExperience{"userExperience"};
inline constexpr StoreKey<std::int32_t> userMoney{"userMoney"};
inline constexpr StoreKey<std::int32_t> rankIndex{"rankIndex"};
inline constexpr StoreKey<std::string> currentRank{"currentRank"};
inline constexpr StoreKey<float> totalGameplayTime{"totalGameplayTime"};
inline constexpr StoreKey<std::int32_t> totalUnitDestroyed{"totalUnitDestroyed"};
inline constexpr StoreKey<std::int32_t> totalUnitLost{"totalUnitLost"};
inline constexpr StoreKey<std::int32_t> totalCapturedBase{"totalCapturedBase"};
inline constexpr StoreKey<std::int32_t> totalLostBase{"totalLostBase"};
inline constexpr StoreKey<std::int32_t> totalRetreat{"totalRetreat"};
inline constexpr StoreKey<std::int32_t> tmpLevelGoldTime{"tmpLevelGoldTime"};

// The endless level's own records, which no campaign level reads or writes.
inline constexpr StoreKey<float> endlessBestTime{"endlessBestTime"};                 // best rounded win, 0 = none
inline constexpr StoreKey<std::int32_t> endlessWavesSurvived{"endlessWavesSurvived"}; // most waves come through

// Front end and audio.
inline constexpr StoreKey<std::int32_t> soundEnabled{"soundEnabled"};
inline constexpr StoreKey<std::string> previousLevel{"previousLevel"};
inline constexpr StoreKey<std::int32_t> camera{"camera"};

// Castle battle: level progress. Both hold a level number as decimal text.
inline constexpr StoreKey<std::string> TarvikCurrentLevel{"TarvikCurrentLevel"};
inline constexpr StoreKey<std::string> TarvikUnlockedLevel{"TarvikUnlockedLevel"};

// Castle battle: the settings menu's choices.
inline constexpr StoreKey<std::int32_t> QualityLevel{"QualityLevel"};
inline constexpr StoreKey<std::int32_t> AntiAliasing{"AntiAliasing"};
inline constexpr StoreKey<std::int32_t> Vsync{"Vsync"};
inline constexpr StoreKey<std::int32_t> textureQuality{"textureQuality"};
inline constexpr StoreKey<std::int32_t> blendWeights{"blendWeights"};
inline constexpr StoreKey<std::int32_t> anisotropicFiltering{"anisotropicFiltering"};
inline constexpr StoreKey<float> ambientLight{"ambientLight"};
inline constexpr StoreKey<float> volume{"volume"};
inline constexpr StoreKey<std::int32_t> shadowDistance{"shadowDistance"};
inline constexpr StoreKey<std::int32_t> shadowCascades{"shadowCascades"};
inline constexpr StoreKey<std::int32_t> shadowProjection{"shadowProjection"};
inline constexpr StoreKey<float> camMoveSpeed{"camMoveSpeed"};
inline constexpr StoreKey<float> camZoomSpeed{"camZoomSpeed"};
inline constexpr StoreKey<float> camMouseSensitivity{"camMouseSensitivity"};
inline constexpr StoreKey<float> camClampAngle{"camClampAngle"};

// Keys built from numbers. Each returns the key's name; the value types are given here.
std::string userRecord(int level, int campaign);   // float: best rounded duration, 0 = none
std::string playerLevelForCampaign(int campaign);  // int: next level to play, at most 10
std::string savedLevel(int level);                 // int: 1 = the level after `level` is open
std::string levelLock(int world, int level);       // int: 0 = locked

} // namespace keys

// The endless wave level, which keeps records of its own rather than level 1's.
inline constexpr std::string_view kEndlessLevel = "endless-01";

// Which conquest level a scene is: its number from all the digits of the name, in order, and
// campaign 2 for the "Two" boards, else 1. A name without digits (or too many) gives level 0.
struct ConquestLevel {
    int level = 0;
    int campaign = 1;
    bool endless = false;
};
ConquestLevel conquestLevelOf(std::string_view sceneName);

// A stored level string as a number; text that is not a 32-bit decimal integer gives 0.
std::int32_t parseLevel(std::string_view text);
// Levels compare as numbers, never as text: "10" is above "9".
bool levelIsAbove(std::string_view level, std::string_view other);

// Typed access, so callers never spell a key or pick the store call by hand.
inline std::int32_t read(const SettingsStore& store, StoreKey<std::int32_t> key) {
    return store.getInt(std::string(key.name));
}
inline float read(const SettingsStore& store, StoreKey<float> key) {
    return store.getFloat(std::string(key.name));
}
inline std::string read(const SettingsStore& store, StoreKey<std::string> key) {
    return store.getString(std::string(key.name));
}
inline void write(SettingsStore& store, StoreKey<std::int32_t> key, std::int32_t value) {
    store.setInt(std::string(key.name), value);
}
inline void write(SettingsStore& store, StoreKey<float> key, float value) {
    store.setFloat(std::string(key.name), value);
}
inline void write(SettingsStore& store, StoreKey<std::string> key, const std::string& value) {
    store.setString(std::string(key.name), value);
}

} // namespace tf
