// Code points of UTF-8 text; a malformed byte reads as U+FFFD and decoding goes on after it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tf {

// Code points of UTF-8 text; a malformed byte reads as U+FFFD and decoding goes on after it.
std::u32string decodeUtf8(std::string_view text);
// Drops the last code point (not just the last byte); does nothing to empty text.
void popBackUtf8(std::string& text);
std::size_t countUtf8(std::string_view text);

} // namespace tf
