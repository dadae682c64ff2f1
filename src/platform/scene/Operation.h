// The optional argument of a button press or a scripted call.
#pragma once

#include "platform/core/EntityHandle.h"

#include <glm/glm.hpp>

#include <string>
#include <variant>

namespace tf {

using OperationArg = std::variant<std::monostate, int, std::string, float, bool, glm::vec3, EntityHandle>;

} // namespace tf
