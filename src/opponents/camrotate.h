// A quarter turn of a camera's heading about the vertical, keeping its pitch.
#pragma once

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace tf {

class Transform;

// A quarter turn of a camera's heading about the vertical, keeping its pitch: turning about the
// camera's own tilted up axis would tip a camera that looks down at the board onto its side.
void turnQuarter(Transform& camera);

// The camera turn button: each press turns the main camera a quarter and flips the stored
// "camera" flag that the on-screen joystick reads.
class camrotate : public Component {
public:
    static void reflect(Reflector<camrotate>& r);

    void onStart() override;
    void camrotation();
};

} // namespace tf
