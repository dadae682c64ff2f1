// A conquest level's gold-badge time.
#pragma once

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"

#include <cstdint>

namespace tf {

// A conquest level's gold-badge time: stored when the level starts, so the results panel can
// tell whether the battle was won fast enough.
class levelGoldTime : public Component {
public:
    std::int32_t goldTime = 0; // seconds

    static void reflect(Reflector<levelGoldTime>& r);

    void onCreate() override;
};

} // namespace tf
