// Clips a widget's triangles to a fill amount (sliders, radial and bar fills).
#include "platform/ui/draw/FillClip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tf {

namespace {

OverlayVertex lerp(const OverlayVertex& a, const OverlayVertex& b, float t) {
    OverlayVertex v;
    v.position = glm::mix(a.position, b.position, t);
    v.uv = glm::mix(a.uv, b.uv, t);
    v.color = {a.color.r + (b.color.r - a.color.r) * t, a.color.g + (b.color.g - a.color.g) * t,
               a.color.b + (b.color.b - a.color.b) * t, a.color.a + (b.color.a - a.color.a) * t};
    return v;
}

// Positive on the kept side. The value scales with the normal's length, which need not be 1,
// because only its sign and ratios are used.
float side(const HalfPlane& h, glm::vec2 p) { return glm::dot(h.normal, p - h.point); }

// One pass of polygon clipping against a half-plane.
void clipPolygon(const std::vector<OverlayVertex>& in, const HalfPlane& h, std::vector<OverlayVertex>& out) {
    out.clear();
    for (std::size_t i = 0; i < in.size(); ++i) {
        const OverlayVertex& a = in[i];
        const OverlayVertex& b = in[(i + 1) % in.size()];
        const float da = side(h, a.position);
        const float db = side(h, b.position);
        if (da >= 0.0f) out.push_back(a);
        // The signs differ here, so da - db cannot be zero. With da = 3 and db = -1, t is 0.75 and
        // the new vertex lies three quarters of the way from a to b.
        if ((da >= 0.0f) != (db >= 0.0f)) out.push_back(lerp(a, b, da / (da - db)));
    }
}

glm::vec2 direction(float radians) { return {std::cos(radians), std::sin(radians)}; }

} // namespace

// An empty region copies the triangles unchanged. The out mesh must not be source, whose vectors
// are read while out grows.
void clipMeshInto(const UiMesh& source, const ConvexRegion& region, UiMesh& out) {
    std::vector<OverlayVertex> polygon;
    std::vector<OverlayVertex> scratch;
    const auto& vertices = source.vertices();
    for (const UiMesh::Run& run : source.runs()) {
        for (std::size_t i = run.first; i + 2 < run.first + run.count; i += 3) {
            polygon.assign(vertices.begin() + static_cast<std::ptrdiff_t>(i),
                           vertices.begin() + static_cast<std::ptrdiff_t>(i + 3));
            for (const HalfPlane& h : region) {
                clipPolygon(polygon, h, scratch);
                polygon.swap(scratch);
                // Fewer than three vertices means nothing is left, and the fan below then adds no
                // triangle.
                if (polygon.size() < 3) break;
            }
            for (std::size_t k = 1; k + 1 < polygon.size(); ++k)
                out.addTriangle(run.image, polygon[0], polygon[k], polygon[k + 1]);
        }
    }
}

std::vector<ConvexRegion> fillRegions(const ScreenRect& rect, FillMethod method, FillOrigin origin, bool clockwise,
                                      float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f) return {};
    // One region without half-planes keeps everything, unlike the empty list above, which draws
    // nothing.
    if (amount >= 1.0f) return {ConvexRegion{}};
    const glm::vec2 size = rect.size();
    switch (method) {
    case FillMethod::horizontal:
        // For x from 0 to 200 and amount 0.25, this keeps x >= 150; the left-hand fill keeps x <=
        // 50.
        if (origin == FillOrigin::right) return {ConvexRegion{HalfPlane{{rect.max.x - size.x * amount, 0.0f}, {1.0f, 0.0f}}}};
        return {ConvexRegion{HalfPlane{{rect.min.x + size.x * amount, 0.0f}, {-1.0f, 0.0f}}}};
    case FillMethod::vertical:
        if (origin == FillOrigin::top) return {ConvexRegion{HalfPlane{{0.0f, rect.max.y - size.y * amount}, {0.0f, 1.0f}}}};
        return {ConvexRegion{HalfPlane{{0.0f, rect.min.y + size.y * amount}, {0.0f, -1.0f}}}};
    case FillMethod::radial360:
        break;
    }
    // Angles are taken in the rect's own proportions, so a fill of 0.25 always reaches the
    // next side's midpoint; directions are scaled back to pixels before use.
    constexpr float kPi = std::numbers::pi_v<float>;
    const float starts[4] = {-kPi / 2, 0.0f, kPi / 2, kPi}; // bottom, right, top, left
    // The cast relies on FillOrigin being declared in the same order as starts.
    const float start = starts[static_cast<int>(origin)];
    const float turn = clockwise ? -1.0f : 1.0f;
    const glm::vec2 center = rect.center();
    const glm::vec2 half = size * 0.5f;
    // A sector between two rays, at most half a turn wide, so it stays convex.
    auto sector = [&](float from, float sweep) {
        const glm::vec2 a = direction(start + turn * from) * half;
        const glm::vec2 b = direction(start + turn * (from + sweep)) * half;
        // Keep points on the sweep side of the first ray and behind the second.
        const glm::vec2 na = glm::vec2(-a.y, a.x) * turn;
        const glm::vec2 nb = glm::vec2(b.y, -b.x) * turn;
        return ConvexRegion{HalfPlane{center, na}, HalfPlane{center, nb}};
    };
    const float sweep = amount * 2.0f * kPi;
    if (sweep <= kPi) return {sector(0.0f, sweep)};
    // Amount 0.75 sweeps 1.5 pi, split into pi and 0.5 pi.
    return {sector(0.0f, kPi), sector(kPi, sweep - kPi)};
}

} // namespace tf
