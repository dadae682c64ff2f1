// The circle drawn under the base a reinforcement wave flies to.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/EntityHandle.h"
#include "platform/scene/TypeRegistry.h"

namespace tf {

// The circle drawn under the base a reinforcement wave flies to. It stays at least 3 seconds
// and goes in the first frame after its convoy is gone.
class waveCircleManager : public Component {
public:
    EntityHandle target; // the wave convoy it waits for
    bool runUpdate = false;

    static void reflect(Reflector<waveCircleManager>& r);

    void onStart() override;
    void onUpdate() override;

private:
    Routine holdAtLeastAWhile();
};

} // namespace tf
