// Moves a button sideways for the screen's shape.
#pragma once

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace tf {

// Moves a button sideways for the screen's shape: outward on screens wider than 1.67, inward
// on narrower ones, the same on both sides of the centre. Other shapes get the authored shift.
class fixButtonPositionOnAllResolutions : public Component {
public:
    float positionFix = 0.0f;
    float initialPosition = 0.0f; // the authored local x

    static void reflect(Reflector<fixButtonPositionOnAllResolutions>& r);

    void onStart() override;
};

// The sideways shift for an aspect ratio (width / height) and a side (+1 right, -1 left), or
// `authored` for ratios the table does not cover.
float buttonShiftForAspect(float aspect, float side, float authored);

} // namespace tf
