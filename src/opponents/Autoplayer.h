#pragma once

#include "opponents/AutoplayerStrategy.h"
#include "platform/core/EntityHandle.h"
#include "platform/input/Input.h"

#include <deque>

namespace tf {

class Runtime;

// The player-side bot of a conquest level. It plays only through taps, as a person would:
// it looks at the board, picks an order and taps the source base (twice for the whole
// garrison), then the target. On a scene without bases it does nothing.
class Autoplayer : public InputSource {
public:
    explicit Autoplayer(Runtime& runtime, float thinkSeconds = 0.75f) : runtime_(runtime), thinkSeconds_(thinkSeconds) {}

    void poll(Input& input) override;

    long long ordersGiven() const { return ordersGiven_; }

private:
    struct Tap {
        EntityHandle base;
        long long frame = 0;
    };

    void plan(long long frame);
    std::vector<BaseView> survey(std::vector<EntityHandle>& entities) const;

    Runtime& runtime_;
    float thinkSeconds_;
    double nextThought_ = 0.0;
    double lastLevelTime_ = 0.0;
    std::deque<Tap> taps_;
    long long ordersGiven_ = 0;
};

} // namespace tf
