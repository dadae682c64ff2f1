// Fades and gates a whole subtree.
#pragma once

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace tf {

// Fades and gates a whole subtree: alpha multiplies everything below; with interactable off no
// widget below takes presses; with blocksRaycasts off pointers pass through to what lies under.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    static void reflect(Reflector<CanvasGroup>& r) {
        r.field("alpha", &CanvasGroup::alpha)
            .field("interactable", &CanvasGroup::interactable)
            .field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    }
};

} // namespace tf
