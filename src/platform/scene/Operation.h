// The optional argument of a button press or a scripted call.
#pragma once

#include <string>
#include <variant>

namespace tf {

// The optional argument of a button press or a scripted call.
using OperationArg = std::variant<std::monostate, int, std::string>;

} // namespace tf
