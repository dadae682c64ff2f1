// Triangles in screen pixels, grouped into runs that share an image, in drawing order.
#pragma once

#include "platform/render/Overlay.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <vector>

namespace tf {

// Triangles in screen pixels, grouped into runs that share an image, in drawing order. Widgets
// draw into one of these; the interface copies the result into the Overlay.
class UiMesh {
public:
    struct Run {
        std::shared_ptr<const Image> image;
        std::size_t first = 0; // first vertex
        std::size_t count = 0; // vertices, three per triangle
    };

    void clear() {
        vertices_.clear();
        runs_.clear();
    }
    bool empty() const { return vertices_.empty(); }
    const std::vector<OverlayVertex>& vertices() const { return vertices_; }
    const std::vector<Run>& runs() const { return runs_; }

    // A quad whose texture coordinates run linearly from uvAtMin (at the min corner) to
    // uvAtMax (at the max corner) on each axis; swap them on an axis to mirror it.
    void addQuad(const std::shared_ptr<const Image>& image, glm::vec2 min, glm::vec2 max, glm::vec2 uvAtMin,
                 glm::vec2 uvAtMax, const Color& color);
    void addTriangle(const std::shared_ptr<const Image>& image, const OverlayVertex& a, const OverlayVertex& b,
                     const OverlayVertex& c);
    // Another mesh, moved by an offset, with each vertex's colour passed through recolor.
    void append(const UiMesh& other, glm::vec2 offset, const std::function<Color(const Color&)>& recolor);
    void append(const UiMesh& other);
    // Multiplies every vertex's alpha (group fades).
    void fade(float alpha);
    // Hands the runs to the Overlay as commands, in order, and empties this mesh.
    void flushInto(Overlay& overlay);

private:
    void openRun(const std::shared_ptr<const Image>& image);

    std::vector<OverlayVertex> vertices_;
    std::vector<Run> runs_;
};

} // namespace tf
