// Dashes of this length with gaps between; a dash length of 0 draws a solid line.
#include "platform/render/LineGeometry.h"

#include <algorithm>

namespace tf {

namespace {

void appendPiece(std::vector<LineVertex>& out, glm::vec3 from, glm::vec3 to, const LineStyle& style,
                 const glm::vec3& viewPoint) {
    const glm::vec3 along = to - from;
    // The cross product is perpendicular to both the line and the direction to the viewer, so the
    // quad spreads square to the view.
    glm::vec3 side = glm::cross(along, viewPoint - (from + to) * 0.5f);
    // Looking straight down the line leaves no side to spread it to: it would not show anyway.
    if (glm::dot(side, side) < 1e-12f) return;
    side = glm::normalize(side) * (style.width * 0.5f);
    const LineVertex a{from - side, -1.0f, style.color}, b{from + side, 1.0f, style.color};
    const LineVertex c{to + side, 1.0f, style.color}, d{to - side, -1.0f, style.color};
    out.insert(out.end(), {a, b, c, a, c, d});
}

} // namespace

void appendLine(std::vector<LineVertex>& out, const std::vector<glm::vec3>& points, const LineStyle& style,
                const glm::vec3& viewPoint) {
    // Both lengths must be positive, else the line is solid.
    const bool dashed = style.dashLength > 0.0f && style.gapLength > 0.0f;
    const float period = style.dashLength + style.gapLength;
    float phase = 0.0f; // distance into the current dash-and-gap period
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const glm::vec3 from = points[i], to = points[i + 1];
        const float length = glm::length(to - from);
        // Repeated points have no direction to divide out, and skipping them leaves the dash phase
        // alone.
        if (length <= 0.0f) continue;
        if (!dashed) {
            appendPiece(out, from, to, style, viewPoint);
            continue;
        }
        const glm::vec3 direction = (to - from) / length;
        float walked = 0.0f;
        while (walked < length) {
            const bool inDash = phase < style.dashLength;
            // With dash 0.6 and gap 0.4, a segment of 1.5 draws 0.6, skips 0.4 and draws 0.5; the
            // next segment starts at phase 0.5 and finishes the last 0.1 of that dash.
            const float left = (inDash ? style.dashLength : period) - phase;
            const float step = std::min(left, length - walked);
            if (inDash) appendPiece(out, from + direction * walked, from + direction * (walked + step), style, viewPoint);
            walked += step;
            phase += step;
            if (phase >= period) phase -= period;
        }
    }
}

} // namespace tf
