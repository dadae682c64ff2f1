// Keeps a 3D text showing a number, written every frame.
#pragma once

#include "platform/render/TextMesh.h"

#include <array>
#include <cstddef>
#include <string>

namespace tf {

// Keeps a 3D text showing a number, written every frame. The digits are worked out again only
// when the number changes, and the text is assigned only when it reads otherwise: the cost of a
// frame is one comparison, and whatever else was written into the text is still put right.
class NumberText {
public:
    void show(TextMesh& mesh, int number) {
        if (number != number_) setNumber(number);
        if (!reads(mesh.text)) mesh.text.assign(digits_.data(), length_);
    }

private:
    void setNumber(int number);
    // Compared by hand: the numbers are a few digits long, too short to be worth a call.
    bool reads(const std::string& text) const {
        if (text.size() != length_) return false;
        for (std::size_t i = 0; i < length_; ++i)
            if (text[i] != digits_[i]) return false;
        return true;
    }

    std::array<char, 11> digits_{'0'}; // room for the lowest int
    std::size_t length_ = 1;
    int number_ = 0;
};

} // namespace tf
