// Triangles in screen pixels, grouped into runs that share an image, in drawing order.
#include "platform/ui/draw/UiMesh.h"

namespace tf {

void UiMesh::openRun(const std::shared_ptr<const Image>& image) {
    // Only the last run is extended; an image seen earlier gets a new run, which preserves drawing
    // order. The run starts at the current vertex count, so this must precede the insertion.
    if (runs_.empty() || runs_.back().image != image) runs_.push_back({image, vertices_.size(), 0});
}

void UiMesh::addQuad(const std::shared_ptr<const Image>& image, glm::vec2 min, glm::vec2 max, glm::vec2 uvAtMin,
                     glm::vec2 uvAtMax, const Color& color) {
    // Returning before openRun avoids empty runs. PanelShapes::panel relies on this at radius 0,
    // where its outer columns and rows have no extent.
    if (max.x <= min.x || max.y <= min.y) return;
    openRun(image);
    const OverlayVertex bl{{min.x, min.y}, {uvAtMin.x, uvAtMin.y}, color};
    const OverlayVertex br{{max.x, min.y}, {uvAtMax.x, uvAtMin.y}, color};
    const OverlayVertex tr{{max.x, max.y}, {uvAtMax.x, uvAtMax.y}, color};
    const OverlayVertex tl{{min.x, max.y}, {uvAtMin.x, uvAtMax.y}, color};
    vertices_.insert(vertices_.end(), {bl, br, tr, bl, tr, tl});
    runs_.back().count += 6;
}

void UiMesh::addTriangle(const std::shared_ptr<const Image>& image, const OverlayVertex& a, const OverlayVertex& b,
                         const OverlayVertex& c) {
    openRun(image);
    vertices_.insert(vertices_.end(), {a, b, c});
    runs_.back().count += 3;
}

// The other mesh must not be this one, since its vectors are read while these grow.
void UiMesh::append(const UiMesh& other, glm::vec2 offset, const std::function<Color(const Color&)>& recolor) {
    for (const Run& run : other.runs_) {
        openRun(run.image);
        for (std::size_t i = run.first; i < run.first + run.count; ++i) {
            OverlayVertex v = other.vertices_[i];
            v.position += offset;
            v.color = recolor(v.color);
            vertices_.push_back(v);
        }
        runs_.back().count += run.count;
    }
}

void UiMesh::append(const UiMesh& other) {
    for (const Run& run : other.runs_) {
        openRun(run.image);
        vertices_.insert(vertices_.end(), other.vertices_.begin() + static_cast<std::ptrdiff_t>(run.first),
                         other.vertices_.begin() + static_cast<std::ptrdiff_t>(run.first + run.count));
        runs_.back().count += run.count;
    }
}

void UiMesh::fade(float alpha) {
    if (alpha == 1.0f) return;
    // Repeated fades multiply: 0.5 twice leaves a quarter of the alpha.
    for (OverlayVertex& v : vertices_) v.color.a *= alpha;
}

void UiMesh::flushInto(Overlay& overlay) {
    for (const Run& run : runs_) {
        OverlayCommand command;
        command.image = run.image;
        command.triangles.assign(vertices_.begin() + static_cast<std::ptrdiff_t>(run.first),
                                 vertices_.begin() + static_cast<std::ptrdiff_t>(run.first + run.count));
        overlay.add(std::move(command));
    }
    clear();
}

} // namespace tf
