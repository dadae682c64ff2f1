// Reading JSON text so that every fault, of any kind, is one LoadError naming the file and place.
#pragma once

#include "platform/scene/Json.h"

#include <string>

namespace tf {

// Deeper nesting is refused before any value is built: every walk over a value may then recurse.
inline constexpr int kMaxJsonDepth = 256;

// Parses text read from `file` (the name errors show). A syntax error, a number too large for a
// double or nesting deeper than kMaxJsonDepth throws LoadError
// "FILE: parse error at line L, column C: WHAT".
Json parseJsonText(const std::string& text, const std::string& file);

// What a JSON library error says, without its "[json.exception...] " tag.
std::string describeJsonError(const Json::exception& error);

} // namespace tf
