// Writes a castle-battle diagnostic line the first time only.
#include "castle/LogOnce.h"

#include "platform/core/Runtime.h"

namespace tf {

void logOnce(Runtime& runtime, const std::string& line) {
    if (runtime.shared<LoggedOnce>().lines.insert(line).second) runtime.log().info(line);
}

} // namespace tf
