// The player-side bot of a conquest level, which plays through taps.
#pragma once

#include "opponents/AutoplayerStrategy.h"
#include "platform/core/EntityHandle.h"
#include "platform/input/Input.h"

#include <deque>

namespace tf {

class Runtime;

// The player-side bot of a conquest level. It plays only through taps, as a person would:
// it looks at the board, picks an order and taps the source base (twice for the whole
// garrison), then the target. It reads a how-to-play overlay first, turning its pages with
// their buttons, and after the results it taps on to the next level (or plays a lost one
// again); on the level selection it picks the furthest open level, so it plays through the
// campaigns. On other scenes it does nothing.
class Autoplayer : public InputSource {
public:
    // A bot that gives no orders only reads the how-to-play pages: the idle player of balance
    // checks.
    explicit Autoplayer(Runtime& runtime, bool givesOrders = true, float thinkSeconds = 0.75f)
        : runtime_(runtime), givesOrders_(givesOrders), thinkSeconds_(thinkSeconds) {}

    void poll(Input& input) override;

    long long ordersGiven() const { return ordersGiven_; }

private:
    struct Tap {
        EntityHandle base;
        long long frame = 0;
    };

    // True while a how-to-play overlay holds the game.
    bool readTutorial(Input& input, long long frame);
    void leaveResults(Input& input, long long frame);
    // True on the level selection.
    bool chooseLevel(Input& input, long long frame);
    void plan(long long frame);
    std::vector<BaseView> survey(std::vector<EntityHandle>& entities) const;

    Runtime& runtime_;
    bool givesOrders_;
    float thinkSeconds_;
    double nextThought_ = 0.0;
    double lastLevelTime_ = 0.0;
    long long nextPage_ = 0;
    long long finishedAt_ = 0; // frame of the verdict, 0 while playing
    bool leftResults_ = false;
    std::deque<Tap> taps_;
    long long ordersGiven_ = 0;
};

} // namespace tf
