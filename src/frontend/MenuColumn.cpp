// Stacks a menu's entries from the top of its own rectangle down, in child order.
#include "frontend/MenuColumn.h"

#include "platform/core/Entity.h"
#include "platform/core/Transform.h"
#include "platform/ui/UiRect.h"

namespace tf {

void MenuColumn::reflect(Reflector<MenuColumn>& r) { r.field("spacing", &MenuColumn::spacing); }

void MenuColumn::onCreate() {
    float top = 0.0f;
    for (const Transform* child : transform().children()) {
        Entity& entry = child->entity();
        UiRect* rect = entry.getComponent<UiRect>();
        // Skipped entries leave no gap.
        if (!rect || !entry.activeSelf()) continue;
        rect->anchorMin = rect->anchorMax = {0.5f, 1.0f};
        rect->pivot = {0.5f, 1.0f};
        // The offset is negative because y points up. With spacing 16 and heights 40 and 60,
        // entries sit at 0, -56 and -132.
        rect->anchoredPosition = {0.0f, -top};
        top += rect->sizeDelta.y + spacing;
    }
}

} // namespace tf
