// Where a widget sits inside its parent's rectangle.
#pragma once

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/ScreenRect.h"

#include <glm/glm.hpp>

namespace tf {

// Where a widget sits inside its parent's rectangle. Anchors are fractions of the parent
// (0, 0 bottom-left; 1, 1 top-right): equal anchors pin a point, apart they stretch. sizeDelta
// is added to the anchored span, the pivot is the fraction of the widget that sits at the
// anchored point moved by anchoredPosition. Offsets and sizes are canvas units. The entity's
// transform plays no part in screen layout.
class UiRect : public Component {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};

    static void reflect(Reflector<UiRect>& r);

    // The widget's rectangle in pixels, given its parent's and the canvas scale.
    ScreenRect place(const ScreenRect& parent, float scale) const;
};

} // namespace tf
