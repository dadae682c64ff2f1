// A line that sweeps down the board again and again, like a radar trace.
#pragma once

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace tf {

// A line that sweeps down the board again and again, like a radar trace.
class ScanLineMover : public Component {
public:
    static void reflect(Reflector<ScanLineMover>& r);

    void onUpdate() override;
};

} // namespace tf
