// Applies this frame's key presses to a line of text.
#include "platform/ui/KeyTyping.h"

#include "platform/input/Input.h"
#include "platform/ui/text/Utf8.h"

#include <string_view>

namespace tf {

namespace {

struct KeyChar {
    std::string_view key;
    char plain;
    char shifted;
};

constexpr KeyChar kSymbols[] = {{"space", ' ', ' '}, {".", '.', '>'},  {",", ',', '<'},  {"-", '-', '_'},
                                {"/", '/', '?'},     {"'", '\'', '"'}, {";", ';', ':'},  {"=", '=', '+'},
                                {"1", '1', '!'},     {"2", '2', '@'},  {"3", '3', '#'},  {"4", '4', '$'},
                                {"5", '5', '%'},     {"6", '6', '^'},  {"7", '7', '&'},  {"8", '8', '*'},
                                {"9", '9', '('},     {"0", '0', ')'}};

// The limit counts characters, not bytes, so a two-byte letter uses up one place. At the limit the
// key is dropped and changed is left as it was.
void add(std::string& text, char c, int limit, TypingResult& result) {
    if (limit > 0 && static_cast<int>(countUtf8(text)) >= limit) return;
    text.push_back(c);
    result.changed = true;
}

} // namespace

TypingResult typeKeys(const Input& input, std::string& text, int characterLimit) {
    TypingResult result;
    const bool shift = input.key("left shift") || input.key("right shift");
    for (char letter = 'a'; letter <= 'z'; ++letter)
        if (input.keyDown(std::string_view(&letter, 1)))
            add(text, shift ? static_cast<char>(letter - 'a' + 'A') : letter, characterLimit, result);
    for (const KeyChar& k : kSymbols)
        if (input.keyDown(k.key)) add(text, shift ? k.shifted : k.plain, characterLimit, result);
    // Runs after the additions, so a letter and backspace pressed in the same frame cancel out,
    // though changed is still set.
    if (input.keyDown("backspace") && !text.empty()) {
        popBackUtf8(text);
        result.changed = true;
    }
    result.finished = input.keyDown("return") || input.keyDown("enter") || input.keyDown("escape");
    return result;
}

} // namespace tf
