// Code points of UTF-8 text; a malformed byte reads as U+FFFD and decoding goes on after it.
#include "platform/ui/text/Utf8.h"

namespace tf {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }
} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t cp = 0;
        if (lead < 0x80) {
            length = 1;
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            cp = lead & 0x07;
        }
        // A length of 0 marks a byte that cannot start a sequence. The bound check comes before
        // the loop so that a sequence cut off by the end of the text is not read past it.
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = continuation(c);
            cp = (cp << 6) | (c & 0x3F);
        }
        // Only one byte is skipped, so the following ones are tried afresh: E2 82 41 gives U+FFFD
        // twice, then 'A'.
        if (!valid) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

// Continuation bytes go first, then their lead byte.
void popBackUtf8(std::string& text) {
    while (!text.empty() && continuation(static_cast<unsigned char>(text.back()))) text.pop_back();
    if (!text.empty()) text.pop_back();
}

std::size_t countUtf8(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text)
        if (!continuation(static_cast<unsigned char>(c))) ++count;
    return count;
}

} // namespace tf
