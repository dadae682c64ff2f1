// Keeps a 3D text showing a number, written every frame.
#include "battlefield/NumberText.h"

#include <charconv>

namespace tf {

void NumberText::setNumber(int number) {
    number_ = number;
    // to_chars adds no terminator, so length_ alone marks where the digits end.
    const auto written = std::to_chars(digits_.data(), digits_.data() + digits_.size(), number);
    length_ = static_cast<std::size_t>(written.ptr - digits_.data());
}

} // namespace tf
