// The particles' default picture: a white dot whose alpha falls off smoothly to the rim.
#include "platform/render/particles/SoftDot.h"

#include <algorithm>
#include <cmath>

namespace tf {

namespace {

constexpr int kSize = 64;

std::shared_ptr<const Image> makeSoftDot() {
    auto image = std::make_shared<Image>();
    image->width = kSize;
    image->height = kSize;
    image->rgba.resize(static_cast<std::size_t>(kSize) * kSize * 4);
    const float centre = 0.5f * static_cast<float>(kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // The half samples pixel centres, which keeps the dot symmetric: columns 0 and 63 give
            // -0.984 and +0.984.
            const float dx = (static_cast<float>(x) + 0.5f - centre) / centre;
            const float dy = (static_cast<float>(y) + 0.5f - centre) / centre;
            const float falloff = std::max(0.0f, 1.0f - (dx * dx + dy * dy));
            const std::size_t i = (static_cast<std::size_t>(y) * kSize + static_cast<std::size_t>(x)) * 4;
            image->rgba[i] = image->rgba[i + 1] = image->rgba[i + 2] = 255;
            // Squaring flattens the fade near the rim: halfway out, falloff is 0.75 and alpha 255
            // * 0.5625, rounded to 143.
            image->rgba[i + 3] = static_cast<std::uint8_t>(std::lround(255.0f * falloff * falloff));
        }
    return image;
}

} // namespace

std::shared_ptr<const Image> softDot() {
    static const std::shared_ptr<const Image> dot = makeSoftDot();
    return dot;
}

} // namespace tf
