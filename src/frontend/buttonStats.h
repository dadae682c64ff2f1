// Shows a button's statistics panel while the pointer rests on the button.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/EntityHandle.h"
#include "platform/scene/TypeRegistry.h"

namespace tf {

// Shows a button's statistics panel (its child "Stats") while the pointer rests on the button;
// pressing the button puts the panel away until the pointer comes back.
class buttonStats : public Component {
public:
    EntityHandle stats;

    static void reflect(Reflector<buttonStats>& r);

    void onStart() override;
    void onPointerEnter() override;
    void onPointerExit() override;
    void onPointerDown() override;

private:
    void showStats(bool visible);
};

} // namespace tf
