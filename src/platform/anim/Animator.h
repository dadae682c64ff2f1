// The animation controller: named boolean parameters switching between clip states.
#pragma once

#include "platform/anim/AnimatorGraph.h"
#include "platform/anim/ReportOnce.h"
#include "platform/core/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace tf {

class Animation;
template <class Owner>
class Reflector;

// Drives the entity's Animation: each state plays one clip, and a transition cross-fades to its
// state when its parameter has the wanted value. Transitions are looked at in the animation
// step after the frame's updates, so a parameter change switches the state on the next frame;
// at most one transition is taken per frame, the first listed that holds.
class Animator final : public Component {
public:
    std::vector<std::string> parameters; // all start false
    std::string start;                   // empty: the first state
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    static void reflect(Reflector<Animator>& r);

    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    std::string_view currentState() const;
    // Of the current state's clip.
    float currentStateNormalizedTime() const;

    // The frame's animation step: takes the first transition that holds.
    void step();

    void onCreate() override;

private:
    struct Link {
        int from; // -1: any state
        int to;
        int parameter;
        bool is;
        float fade;
    };
    int stateIndex(std::string_view name) const;
    int parameterIndex(std::string_view name) const;
    void link();
    void enter(int state, float fade);
    std::string shownState() const { return std::string(currentState()); }
    std::vector<std::string> parametersOn() const;

    Animation* animation_ = nullptr;
    std::vector<char> values_;
    std::vector<Link> links_;
    int current_ = -1;
    ReportOnce missing_;
};

} // namespace tf
