// Places the experience bar and its arrow for an experience total.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/EntityHandle.h"
#include "platform/scene/TypeRegistry.h"

namespace tf {

// Where the experience bar and its arrow sit along their depth axis for an experience total;
// all three stop growing at the top rank.
struct XpBarDepths {
    float barPosition = 0.0f;
    float barScale = 0.0f;
    float arrowPosition = 0.0f;
};
XpBarDepths xpBarDepths(float xp);

// The experience bar: stretches with the stored experience, and on a conquest level reads it
// again shortly after the battle is decided, once the results have added the new total.
class xpBarScaler : public Component {
public:
    float xp = 0.0f;
    EntityHandle arrowObject;
    bool fetchPrefs = false;

    static void reflect(Reflector<xpBarScaler>& r);

    void onStart() override;
    void onUpdate() override;

private:
    Routine delayedFetch();
    void readExperience();
};

} // namespace tf
