// A pressable widget: a click (press and release over it) calls onClick once.
#pragma once

#include "platform/scene/ButtonBinding.h"
#include "platform/ui/widgets/Selectable.h"

namespace tf {

// A pressable widget: a click (press and release over it) calls onClick once.
class UiButton : public Selectable {
public:
    ButtonBinding onClick;

    static void reflect(Reflector<UiButton>& r) {
        reflectSelectable(r);
        r.field("onClick", &UiButton::onClick);
    }

    void clicked() override { fire(onClick); }
};

} // namespace tf
