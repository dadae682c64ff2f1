// A rectangle in screen pixels, origin at the bottom-left of the window, y up.
#pragma once

#include <glm/glm.hpp>

namespace tf {

// A rectangle in screen pixels, origin at the bottom-left of the window, y up.
struct ScreenRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    static ScreenRect fromSize(float x, float y, float width, float height) { return {{x, y}, {x + width, y + height}}; }

    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    // Edges count as inside at the bottom-left and outside at the top-right, so rects that
    // touch never both claim a point.
    bool contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < max.x && p.y < max.y; }
    ScreenRect inset(float amount) const { return {min + amount, max - amount}; }
    // Whole pixels, so edges land on pixel boundaries and stay sharp.
    ScreenRect snapped() const { return {glm::floor(min + 0.5f), glm::floor(max + 0.5f)}; }
    bool operator==(const ScreenRect&) const = default;
};

} // namespace tf
