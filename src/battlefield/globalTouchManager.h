// Turns the player's taps into selections and orders.
#pragma once

#include "battlefield/TapHit.h"
#include "platform/core/Component.h"
#include "platform/core/EntityHandle.h"
#include "platform/core/Ray.h"
#include "platform/scene/TypeRegistry.h"

#include <vector>

namespace tf {

// Turns the player's taps into selections and orders: one tap on an own base selects half its
// garrison, a second the whole of it, a tap on another base in reach sends them there.
class globalTouchManager : public Component {
public:
    struct Statics {
        EntityHandle selectionCircleTarget; // the base the ring marks
        std::vector<EntityHandle> baseObjects;
        EntityHandle selectedBase;          // where the next order leaves from
        int selectionLevel = 0;             // 0 nothing, 1 half, 2 whole
        EntityHandle objectTapped;          // hit by the last tap
        bool tapEnabled = false;

        static void reflect(Reflector<Statics>& r) {
            r.field("selectionCircleTarget", &Statics::selectionCircleTarget)
                .field("baseObjects", &Statics::baseObjects)
                .field("selectedBase", &Statics::selectedBase)
                .field("selectionLevel", &Statics::selectionLevel)
                .field("objectTapped", &Statics::objectTapped)
                .field("tapEnabled", &Statics::tapEnabled);
        }
    };

    EntityHandle selectionCircle;
    TapHit hitInfo;
    Ray ray;

    static void reflect(Reflector<globalTouchManager>& r);

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    void touchManager();
    void makeBaseHalfSelected();
    void makeBaseFullSelected();
    void deactiveSelection();

private:
    Routine clearSelectionAtStart();
    Routine handleTap();
    void markWithRing(Entity& base);
    void select(bool whole);
};

} // namespace tf
