// Triangles that share one image (none: plain colour), drawn in order over the 3D scene.
#include "platform/render/Overlay.h"

namespace tf {

void Overlay::addQuad(const std::shared_ptr<const Image>& image, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin,
                      glm::vec2 uvMax, const Color& color) {
    if (commands_.empty() || commands_.back().image != image) commands_.push_back({image, {}});
    auto& t = commands_.back().triangles;
    // uv v grows downwards over the image while y grows upwards on screen.
    const OverlayVertex bl{{min.x, min.y}, {uvMin.x, uvMax.y}, color};
    const OverlayVertex br{{max.x, min.y}, {uvMax.x, uvMax.y}, color};
    const OverlayVertex tr{{max.x, max.y}, {uvMax.x, uvMin.y}, color};
    const OverlayVertex tl{{min.x, max.y}, {uvMin.x, uvMin.y}, color};
    t.insert(t.end(), {bl, br, tr, bl, tr, tl});
}

} // namespace tf
