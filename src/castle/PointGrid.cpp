// The nearest-point grid: counting-sort buckets and a search in growing rings of cells.
#include "castle/PointGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tf {

namespace {
// Cells a grid may hold; points spread wider than this get bigger cells.
constexpr double kMaxCells = 1 << 20;
// Points per cell when the grid picks its own cells: few enough that a search measures little,
// enough that it seldom has to look past the first ring.
constexpr double kPointsPerCell = 2.0;
constexpr double kSmallestCell = 0.5;
} // namespace

int PointGrid::cellOf(float coordinate, float origin) const {
    const double cell = std::floor((static_cast<double>(coordinate) - origin) / step_);
    // Far outside the points a query only needs to know it is outside.
    return static_cast<int>(std::clamp(cell, -1e8, 1e8));
}

void PointGrid::rebuild(const std::vector<Point>& points) {
    points_.clear();
    cellStart_.clear();
    columns_ = rows_ = 0;
    glm::vec2 low(std::numeric_limits<float>::max());
    glm::vec2 high(std::numeric_limits<float>::lowest());
    std::vector<std::uint32_t> kept;
    kept.reserve(points.size());
    for (std::uint32_t i = 0; i < points.size(); ++i) {
        const glm::vec3& p = points[i].position;
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) continue;
        kept.push_back(i);
        low = glm::min(low, glm::vec2(p.x, p.z));
        high = glm::max(high, glm::vec2(p.x, p.z));
    }
    if (kept.empty()) return;

    const glm::dvec2 span = glm::dvec2(high) - glm::dvec2(low);
    step_ = cellSize_ > 0.0f ? cellSize_
                             : static_cast<float>(std::max(
                                   kSmallestCell, std::sqrt((span.x + 1.0) * (span.y + 1.0) * kPointsPerCell /
                                                            static_cast<double>(kept.size()))));
    const double cellsWanted = (span.x / step_ + 1.0) * (span.y / step_ + 1.0);
    if (cellsWanted > kMaxCells) step_ = static_cast<float>(step_ * std::sqrt(cellsWanted / kMaxCells) * 1.01);
    origin_ = low;
    columns_ = cellOf(high.x, origin_.x) + 1;
    rows_ = cellOf(high.y, origin_.y) + 1;

    const auto cells = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
    std::vector<std::uint32_t> cellOfPoint(kept.size());
    cellStart_.assign(cells + 1, 0);
    for (std::size_t k = 0; k < kept.size(); ++k) {
        const glm::vec3& p = points[kept[k]].position;
        const int column = std::clamp(cellOf(p.x, origin_.x), 0, columns_ - 1);
        const int row = std::clamp(cellOf(p.z, origin_.y), 0, rows_ - 1);
        cellOfPoint[k] = static_cast<std::uint32_t>(row * columns_ + column);
        ++cellStart_[cellOfPoint[k] + 1];
    }
    for (std::size_t c = 0; c < cells; ++c) cellStart_[c + 1] += cellStart_[c];
    std::vector<std::uint32_t> fill(cellStart_.begin(), cellStart_.end() - 1);
    points_.resize(kept.size());
    for (std::size_t k = 0; k < kept.size(); ++k) {
        const Point& p = points[kept[k]];
        points_[fill[cellOfPoint[k]]++] = {p.position, p.order, kept[k]};
    }
}

std::optional<std::uint32_t> PointGrid::nearest(const glm::vec3& from) const {
    if (points_.empty()) return std::nullopt;
    const int column = cellOf(from.x, origin_.x);
    const int row = cellOf(from.z, origin_.y);
    // Every point of a cell r rings out lies more than (r - 1) cells away along x or z; a
    // little slack covers the rounding of the cell a point was put in.
    const float slack = 0.01f * step_ + 0.01f;
    const int farthest = std::max({std::abs(column), std::abs(column - (columns_ - 1)), std::abs(row),
                                   std::abs(row - (rows_ - 1))});
    const int first = std::max({0, -column, column - (columns_ - 1), -row, row - (rows_ - 1)});

    const Stored* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    float bestSquared = std::numeric_limits<float>::infinity();
    auto visitCell = [&](int c, int r) {
        if (c < 0 || r < 0 || c >= columns_ || r >= rows_) return;
        const std::size_t cell = static_cast<std::size_t>(r) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(c);
        for (std::uint32_t i = cellStart_[cell]; i < cellStart_[cell + 1]; ++i) {
            const Stored& p = points_[i];
            const float squared = squaredUnitDistance(from, p.position);
            // Farther by the square is at least as far: only a later point in order that
            // might tie still needs its root.
            if (squared > bestSquared && best && p.order > best->order) continue;
            const float d = std::sqrt(squared);
            if (d < bestDistance || (d == bestDistance && best && p.order < best->order)) {
                bestDistance = d;
                bestSquared = squared;
                best = &p;
            }
        }
    };
    for (int ring = first; ring <= farthest; ++ring) {
        if (best && static_cast<float>(ring - 1) * step_ - slack > bestDistance) break;
        if (ring == 0) {
            visitCell(column, row);
            continue;
        }
        // The ring's top and bottom rows whole, then its left and right columns between them.
        const int c0 = std::max(column - ring, 0), c1 = std::min(column + ring, columns_ - 1);
        for (int c = c0; c <= c1; ++c) {
            visitCell(c, row - ring);
            visitCell(c, row + ring);
        }
        const int r0 = std::max(row - ring + 1, 0), r1 = std::min(row + ring - 1, rows_ - 1);
        for (int r = r0; r <= r1; ++r) {
            visitCell(column - ring, r);
            visitCell(column + ring, r);
        }
    }
    if (!best) return std::nullopt;
    return best->index;
}

} // namespace tf
