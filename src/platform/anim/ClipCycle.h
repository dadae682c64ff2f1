// Cross-fades its entity's Animation through a list of clips, one after another, for ever.
#pragma once

#include "platform/core/Component.h"

#include <string>
#include <vector>

namespace tf {

class Animation;
template <class Owner>
class Reflector;

// For crowds and displays that only need to look alive: each clip is held `hold` seconds of
// game time, then the next fades in over `fade`; `offset` starts the cycle that far along.
class ClipCycle final : public Component {
public:
    std::vector<std::string> clips;
    float hold = 2.0f;
    float fade = 0.3f;
    float offset = 0.0f;

    static void reflect(Reflector<ClipCycle>& r);

    void onStart() override;
    void onUpdate() override;

private:
    Animation* animation_ = nullptr;
    float elapsed_ = 0.0f;
    std::size_t current_ = 0;
};

} // namespace tf
