// Flat panels with anti-aliased rounded corners.
#include "platform/ui/draw/PanelShapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tf {

const PanelShapes::Mask& PanelShapes::mask(int radius) {
    if (const auto it = masks_.find(radius); it != masks_.end()) return it->second;
    // A quarter disc with its centre at (radius, radius), the outer corner at texel (0, 0), and
    // two fully covered rows and columns beyond it to sample edges and middles from.
    const int size = radius + 2;
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(size * size), 255);
    const float r = static_cast<float>(radius);
    for (int y = 0; y < radius; ++y)
        for (int x = 0; x < radius; ++x) {
            const float dx = r - (static_cast<float>(x) + 0.5f);
            const float dy = r - (static_cast<float>(y) + 0.5f);
            const float inside = std::clamp(r - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
            coverage[static_cast<std::size_t>(y * size + x)] = static_cast<std::uint8_t>(std::lround(inside * 255.0f));
        }
    const CoverageAtlas::Slot slot = atlas_.add(size, size, coverage.data());
    const glm::vec2 page(static_cast<float>(slot.page->width), static_cast<float>(slot.page->height));
    const glm::vec2 texel(slot.texel);
    Mask m;
    m.page = slot.page;
    m.outer = texel / page;
    m.inner = (texel + r) / page;
    m.solid = (texel + r + 1.0f) / page; // between the two covered texels: exactly opaque
    return masks_.emplace(radius, m).first->second;
}

void PanelShapes::panel(UiMesh& mesh, const ScreenRect& rect, float radius, const Color& color) {
    const glm::vec2 size = rect.size();
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    const float limit = std::floor(std::min(size.x, size.y) * 0.5f);
    const int r = static_cast<int>(std::clamp(std::round(radius), 0.0f, std::min(limit, static_cast<float>(kMaxRadius))));
    const Mask& m = mask(r);
    const float rf = static_cast<float>(r);
    const float xs[4] = {rect.min.x, rect.min.x + rf, rect.max.x - rf, rect.max.x};
    const float ys[4] = {rect.min.y, rect.min.y + rf, rect.max.y - rf, rect.max.y};
    // Texture coordinates at the start and end of each column and row: the curve runs from the
    // outer corner inwards at both ends, the middle is solid.
    const float us[3][2] = {{m.outer.x, m.inner.x}, {m.solid.x, m.solid.x}, {m.inner.x, m.outer.x}};
    const float vs[3][2] = {{m.outer.y, m.inner.y}, {m.solid.y, m.solid.y}, {m.inner.y, m.outer.y}};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            mesh.addQuad(m.page, {xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, {us[col][0], vs[row][0]},
                         {us[col][1], vs[row][1]}, color);
}

void PanelShapes::disc(UiMesh& mesh, glm::vec2 center, float radius, const Color& color) {
    const float r = std::round(radius);
    const glm::vec2 c = glm::round(center);
    panel(mesh, {c - r, c + r}, r, color);
}

} // namespace tf
