// The interface palette and colour helpers.
#pragma once

#include "platform/core/Color.h"

namespace tf {

// Works channel by channel without clamping; white at full alpha leaves the other color unchanged,
// so it serves as a neutral tint.
inline Color multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
// Replaces the alpha and does not scale it.
inline Color withAlpha(const Color& c, float alpha) { return {c.r, c.g, c.b, alpha}; }

// The interface palette.
namespace palette {
inline constexpr Color ink{0.118f, 0.133f, 0.157f, 1.0f};   // #1E2228
inline constexpr Color paper{0.953f, 0.937f, 0.902f, 1.0f}; // #F3EFE6
inline constexpr Color gold{0.91f, 0.725f, 0.235f, 1.0f};   // #E8B93C
inline constexpr Color steel{0.239f, 0.482f, 0.851f, 1.0f}; // #3D7BD9
} // namespace palette

} // namespace tf
