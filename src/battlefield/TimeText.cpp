// Seconds as the shortest decimal that reads back to the same float, for log lines.
#include "battlefield/TimeText.h"

#include <charconv>

namespace tf {

std::string secondsText(double seconds) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(seconds));
    return std::string(buffer, result.ptr);
}

} // namespace tf
