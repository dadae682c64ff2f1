// Seconds as the shortest decimal that reads back to the same float, for log lines.
#pragma once

#include <string>

namespace tf {

// Seconds as the shortest decimal that reads back to the same float, for log lines.
std::string secondsText(double seconds);

} // namespace tf
