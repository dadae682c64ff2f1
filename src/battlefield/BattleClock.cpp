// What the battle clock shows for a time spent.
#include "battlefield/BattleClock.h"

#include <cmath>
#include <cstdio>

namespace tf {

// For 61.2 seconds the rounded value is 62, giving minutes 1, seconds 2 and "01 : 02".
ClockReading readClock(float spentSeconds) {
    ClockReading reading;
    reading.roundedSeconds = std::ceil(spentSeconds);
    const long whole = static_cast<long>(reading.roundedSeconds);
    reading.minutes = static_cast<float>(whole / 60);
    reading.seconds = static_cast<float>(whole % 60);
    char text[48];
    std::snprintf(text, sizeof text, "%02ld : %02ld", whole / 60, whole % 60);
    reading.text = text;
    return reading;
}

} // namespace tf
