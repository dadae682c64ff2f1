// The JSON type of scene files and dumps.
#pragma once

#include <nlohmann/json.hpp>

namespace tf {
// Ordered so that dumps list fields in declaration order and stay byte-identical.
using Json = nlohmann::ordered_json;
} // namespace tf
