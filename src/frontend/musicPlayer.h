// The music that runs on across scenes.
#pragma once

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace tf {

// The music that runs on across scenes: whatever switches its audio source off, the source is
// back on the next frame.
class musicPlayer : public Component {
public:
    static void reflect(Reflector<musicPlayer>& r);

    void onUpdate() override;
};

} // namespace tf
