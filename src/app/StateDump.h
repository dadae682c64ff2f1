// The state dump: the whole observable state of a runtime as one JSON object.
#pragma once

#include "platform/scene/Json.h"

#include <string>

namespace tf {

class Runtime;

// The whole observable state of a runtime as one JSON object: frame and clocks, scene,
// entities with their reflected components, shared values, the store and the log.
Json stateDump(Runtime& runtime);
// Writes the dump; false when the file cannot be written.
bool writeStateDump(Runtime& runtime, const std::string& path);

} // namespace tf
