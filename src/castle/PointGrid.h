// A uniform grid over points seen from above, answering "which point is nearest" in a few cells.
#pragma once

#include <glm/glm.hpp>

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace tf {

// The straight-line distance every nearest-unit choice compares, so that the grid and a plain
// scan over the same points agree bit for bit: the square root of the squared distance, which
// the grid also compares on its own to pass over points that cannot win.
inline float squaredUnitDistance(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = b - a;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}
inline float unitDistance(const glm::vec3& a, const glm::vec3& b) { return std::sqrt(squaredUnitDistance(a, b)); }

// Points bucketed by (x, z) into square cells. The nearest point to a place is the one at the
// smallest unitDistance, and of equally near ones the one with the smallest order: exactly what
// a scan in order keeping only strictly nearer points finds. Rebuilt whole, not moved point by
// point: a battle moves nearly every unit every frame.
class PointGrid {
public:
    struct Point {
        glm::vec3 position;
        std::uint64_t order;
    };

    PointGrid() = default;
    // Cells of a fixed side; by default the side follows the points, about two to a cell.
    explicit PointGrid(float cellSize) : cellSize_(cellSize) {}

    // Points that are not finite are left out: no distance to them is ever nearer.
    void rebuild(const std::vector<Point>& points);
    std::size_t size() const { return points_.size(); }

    // The index (into the points given to rebuild) of the nearest point, or none when there is
    // none.
    std::optional<std::uint32_t> nearest(const glm::vec3& from) const;

private:
    struct Stored {
        glm::vec3 position;
        std::uint64_t order;
        std::uint32_t index;
    };
    int cellOf(float coordinate, float origin) const;

    float cellSize_ = 0.0f; // 0: chosen from the points' spread and number
    float step_ = 4.0f; // the cell size in use: grown when the points spread very wide
    glm::vec2 origin_{0.0f};
    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::uint32_t> cellStart_; // points of cell c are stored at [start[c], start[c + 1])
    std::vector<Stored> points_;
};

} // namespace tf
