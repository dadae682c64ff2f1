// The player-side bot of a castle battle, playing through the same presses and clicks as a person.
#pragma once

#include "platform/core/EntityHandle.h"
#include "platform/input/Input.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <deque>

namespace tf {

class CharacterManager;
class Runtime;

// About once a second it looks at the battle: with the bomb charged and enemies bunched it
// presses the bomb button and clicks on the bunch; otherwise, when the gold buys a unit, it
// presses that kind's button and clicks on the field in front of its castles, taking the
// dearest kind it can afford on every other deployment and the cheapest in between. It stops
// when the battle ends. On scenes without a deployment it does nothing.
class CastleAutoplayer : public InputSource {
public:
    explicit CastleAutoplayer(Runtime& runtime, float thinkSeconds = 1.0f)
        : runtime_(runtime), thinkSeconds_(thinkSeconds) {}

    void poll(Input& input) override;

    long long deployments() const { return deployments_; }
    long long bombs() const { return bombs_; }

private:
    struct Step {
        enum class Kind { press, down, up } kind;
        long long frame;
        EntityHandle widget;
        glm::vec2 at{0.0f};
    };

    void plan(const CharacterManager& deployment, long long frame);
    bool planBomb(const CharacterManager& deployment, long long frame);
    void planDeployment(const CharacterManager& deployment, long long frame);
    void click(const glm::vec3& world, long long frame);
    // A spot on the field in front of one of the player's castles, taking turns.
    glm::vec3 deployPoint();

    Runtime& runtime_;
    float thinkSeconds_;
    double nextThought_ = 0.0;
    double lastLevelTime_ = 0.0;
    std::deque<Step> steps_;
    std::uint32_t draw_ = 12345; // its own draws, so the game's random source is left alone
    long long deployments_ = 0;
    long long bombs_ = 0;
};

} // namespace tf
