// Where text sits in its box: a row (upper, middle, lower) and a column (left, center, right).
#pragma once

#include "platform/scene/FieldCodec.h"

#include <array>
#include <string_view>

namespace tf {

// Where text sits in its box: a row (upper, middle, lower) and a column (left, center, right).
// The names match the 3D text's anchors.
enum class TextAlign {
    upperLeft,
    upperCenter,
    upperRight,
    middleLeft,
    middleCenter,
    middleRight,
    lowerLeft,
    lowerCenter,
    lowerRight
};

// 0 for left, 0.5 for center, 1 for right.
inline float horizontalFactor(TextAlign a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
// 0 for upper, 0.5 for middle, 1 for lower.
inline float verticalFactor(TextAlign a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

template <>
struct EnumNames<TextAlign> {
    static constexpr std::array<std::string_view, 9> names{"upperLeft",  "upperCenter",  "upperRight",
                                                           "middleLeft", "middleCenter", "middleRight",
                                                           "lowerLeft",  "lowerCenter",  "lowerRight"};
};

} // namespace tf
