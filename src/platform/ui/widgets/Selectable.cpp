// What pressable widgets share: hover, press and release by each pointer.
#include "platform/ui/widgets/Selectable.h"

#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/scene/ButtonBinding.h"

namespace tf {

// The order decides: disabled wins over everything, and a press dragged off the widget shows the
// normal colour until the pointer returns.
Color Selectable::stateColor(bool usable) const {
    if (!usable) return disabledColor;
    if (pressed() && hovered()) return pressedColor;
    if (hovered()) return highlightedColor;
    return normalColor;
}

void Selectable::fire(const ButtonBinding& binding) const {
    if (!binding.bound()) return;
    if (std::string error = binding.invoke(); !error.empty())
        runtime().log().error(entity().name() + ": " + binding.component + "." + binding.operation + ": " + error);
}

} // namespace tf
