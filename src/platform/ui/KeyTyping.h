// Applies this frame's key presses to a line of text.
#pragma once

#include <string>

namespace tf {

class Input;

struct TypingResult {
    bool changed = false;
    bool finished = false; // return, enter or escape: the field lets go of the keys
};

// Applies this frame's key presses to a line of text: letters (shift for capitals), digits,
// space and common punctuation are added, backspace removes the last character. A limit above
// 0 caps the length in characters. Keys are read in a fixed order, so a run stays reproducible.
TypingResult typeKeys(const Input& input, std::string& text, int characterLimit);

} // namespace tf
