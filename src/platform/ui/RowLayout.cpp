// Placing a row's children side by side.
#include "platform/ui/RowLayout.h"

#include "platform/core/Entity.h"
#include "platform/ui/UiRect.h"

namespace tf {

void RowLayout::arrange() const {
    float x = padding;
    for (const Transform* child : transform().children()) {
        Entity& e = child->entity();
        UiRect* rect = e.getComponent<UiRect>();
        if (!rect || !e.activeSelf()) continue;
        rect->anchorMin = rect->anchorMax = {0.0f, 0.5f};
        rect->pivot = {0.0f, 0.5f};
        rect->anchoredPosition = {x, 0.0f};
        x += rect->sizeDelta.x + spacing;
    }
}

} // namespace tf
