// A tap query for screens that only want to know whether the player tapped a named entity.
#pragma once

#include "battlefield/TapHit.h"
#include "platform/core/Component.h"
#include "platform/core/EntityHandle.h"
#include "platform/core/Ray.h"
#include "platform/scene/TypeRegistry.h"

#include <string>

namespace tf {

class Runtime;

// A tap query for screens that only want to know whether the player tapped a named entity.
class InputManager : public Component {
public:
    struct Statics {
        TapHit masterHitInfo;
        Ray masterRay;
        EntityHandle masterObjectTapped;

        static void reflect(Reflector<Statics>& r) {
            r.field("masterHitInfo", &Statics::masterHitInfo)
                .field("masterRay", &Statics::masterRay)
                .field("masterObjectTapped", &Statics::masterObjectTapped);
        }
    };

    static void reflect(Reflector<InputManager>&) {}

    // True when this frame's tap (a lifted first finger, else a released mouse button) hit an
    // entity named `_targetName`.
    static bool GetInput(Runtime& runtime, const std::string& _targetName);
};

} // namespace tf
