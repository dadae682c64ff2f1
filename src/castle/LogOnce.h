// A log line written once per runtime, for broken content met again every frame or every spawn.
#pragma once

#include <set>
#include <string>

namespace tf {

class Runtime;

// The lines already written; held as the runtime's shared value, never dumped.
struct LoggedOnce {
    std::set<std::string> lines;
};

void logOnce(Runtime& runtime, const std::string& line);

} // namespace tf
