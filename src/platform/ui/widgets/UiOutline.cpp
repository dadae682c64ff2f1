// Outlines the text and images of its own entity.
#include "platform/ui/widgets/UiOutline.h"

#include <cmath>

namespace tf {

void UiOutline::apply(const UiMesh& graphic, float scale, UiMesh& out) const {
    // Whole-pixel shifts keep the copies as crisp as the graphic.
    const glm::vec2 d = glm::round(effectDistance * scale);
    const auto recolor = [this](const Color& c) {
        return Color{effectColor.r, effectColor.g, effectColor.b, effectColor.a * c.a};
    };
    for (const glm::vec2 sign : {glm::vec2(1, 1), glm::vec2(-1, 1), glm::vec2(1, -1), glm::vec2(-1, -1)})
        out.append(graphic, d * sign, recolor);
    out.append(graphic);
}

} // namespace tf
