// Holds the game still for as long as it is active.
#pragma once

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"

#include <string_view>

namespace tf {

// Holds the game still for as long as it is active.
class Timestop : public Component {
public:
    static constexpr std::string_view kClockHold = "time stop";

    static void reflect(Reflector<Timestop>& r);

    void onUpdate() override;
    void onSwitched() override;
    void onDestroy() override;
};

} // namespace tf
