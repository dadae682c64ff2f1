#pragma once

#include "platform/scene/TypeRegistry.h"

namespace tf {

// The results panel of a conquest match. Only its shared slide-in flag lives here for now.
class winPlane {
public:
    struct Statics {
        // Set once the battle is decided; the panel clears it before its first frame.
        bool isActiveToSlideIn = false;

        static void reflect(Reflector<Statics>& r) { r.field("isActiveToSlideIn", &Statics::isActiveToSlideIn); }
    };
};

} // namespace tf
