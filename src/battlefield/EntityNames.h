// The numbers appended to base and convoy names; each range includes both ends.
#pragma once

#include <string>
#include <string_view>

namespace tf {

class Random;

// The numbers appended to base and convoy names; each range includes both ends. Equal numbers
// are not prevented: names are for people and log lines, never parsed.
inline constexpr int kStartingBaseNumberMax = 999;
inline constexpr int kCapturedBaseNumberMax = 99'999;
inline constexpr int kConvoyNumberMax = 10'000;

// A fresh number from 1 to `highest`, from the game's own random source.
int drawNameNumber(Random& random, int highest);

// "__" + side + type + "Base_" + number, e.g. "__PlayerAerialBase_17".
std::string baseEntityName(std::string_view sideWord, std::string_view typeWord, int number);
// side + type + "Troop_" + number, e.g. "EnemyGroundTroop_4021".
std::string convoyEntityName(std::string_view sideWord, std::string_view typeWord, int number);

} // namespace tf
