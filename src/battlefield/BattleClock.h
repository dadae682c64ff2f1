// What the battle clock shows for a time spent.
#pragma once

#include <string>

namespace tf {

// What the battle clock shows for a time spent: the seconds rounded up to a whole second,
// split into minutes and seconds, and the text "MM : SS" (minutes grow past two digits).
struct ClockReading {
    float roundedSeconds = 0.0f;
    float minutes = 0.0f;
    float seconds = 0.0f;
    std::string text;
};

ClockReading readClock(float spentSeconds);

} // namespace tf
