// The controller's parameters, state switches and its links to the clip player.
#include "platform/anim/Animator.h"

#include "platform/anim/Animation.h"
#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/scene/TypeRegistry.h"

#include <algorithm>

namespace tf {

void Animator::reflect(Reflector<Animator>& r) {
    r.field("parameters", &Animator::parameters)
        .field("start", &Animator::start)
        .field("states", &Animator::states)
        .field("transitions", &Animator::transitions)
        .shown("state", &Animator::shownState)
        .shown("on", &Animator::parametersOn);
}

int Animator::stateIndex(std::string_view name) const {
    const auto it = std::find_if(states.begin(), states.end(), [&](const AnimatorState& s) { return s.name == name; });
    return it == states.end() ? -1 : static_cast<int>(it - states.begin());
}

int Animator::parameterIndex(std::string_view name) const {
    const auto it = std::find(parameters.begin(), parameters.end(), name);
    return it == parameters.end() ? -1 : static_cast<int>(it - parameters.begin());
}

void Animator::onCreate() {
    values_.assign(parameters.size(), 0);
    animation_ = getComponent<Animation>();
    if (!animation_) {
        runtime().log().error(entity().name() + ": an Animator needs an Animation on its entity");
        return;
    }
    // It may have been made after this one; it plays nothing of its own once states take over.
    animation_->prepare();
    link();
    if (states.empty()) return;
    const int first = start.empty() ? 0 : stateIndex(start);
    if (first < 0) {
        runtime().log().error(entity().name() + ": the Animator has no start state \"" + start + "\"");
        return;
    }
    enter(first, 0.0f);
}

void Animator::link() {
    const auto fault = [&](const std::string& what) { runtime().log().error(entity().name() + ": Animator " + what); };
    for (const AnimatorState& state : states)
        if (!animation_->hasClip(state.clip)) fault("state \"" + state.name + "\" plays a missing clip \"" + state.clip + "\"");
    for (const AnimatorTransition& t : transitions) {
        const Link made{t.from.empty() ? -1 : stateIndex(t.from), stateIndex(t.to), parameterIndex(t.when), t.is, t.fade};
        if ((!t.from.empty() && made.from < 0) || made.to < 0)
            fault("transition names a missing state (\"" + t.from + "\" to \"" + t.to + "\")");
        else if (made.parameter < 0)
            fault("transition names a missing parameter \"" + t.when + "\"");
        else
            links_.push_back(made);
    }
}

void Animator::enter(int state, float fade) {
    current_ = state;
    const AnimatorState& entered = states[static_cast<std::size_t>(state)];
    if (entered.loop) animation_->setLooping(entered.clip, *entered.loop);
    if (fade > 0.0f)
        animation_->crossFade(entered.clip, fade);
    else
        animation_->play(entered.clip);
}

void Animator::step() {
    if (current_ < 0) return;
    for (const Link& link : links_) {
        const bool leaves = link.from < 0 ? link.to != current_ : link.from == current_;
        if (!leaves || (values_[static_cast<std::size_t>(link.parameter)] != 0) != link.is) continue;
        enter(link.to, link.fade);
        return;
    }
}

void Animator::setBool(std::string_view name, bool value) {
    const int index = parameterIndex(name);
    if (index >= 0 && static_cast<std::size_t>(index) < values_.size()) {
        values_[static_cast<std::size_t>(index)] = value ? 1 : 0;
        return;
    }
    if (missing_.first(name)) runtime().log().error(entity().name() + ": the Animator has no parameter \"" + std::string(name) + "\"");
}

bool Animator::getBool(std::string_view name) const {
    const int index = parameterIndex(name);
    return index >= 0 && static_cast<std::size_t>(index) < values_.size() && values_[static_cast<std::size_t>(index)] != 0;
}

std::string_view Animator::currentState() const {
    return current_ < 0 ? std::string_view() : std::string_view(states[static_cast<std::size_t>(current_)].name);
}

float Animator::currentStateNormalizedTime() const {
    if (current_ < 0 || !animation_) return 0.0f;
    return animation_->normalizedTime(states[static_cast<std::size_t>(current_)].clip);
}

std::vector<std::string> Animator::parametersOn() const {
    std::vector<std::string> on;
    for (std::size_t i = 0; i < values_.size(); ++i)
        if (values_[i] != 0) on.push_back(parameters[i]);
    return on;
}

} // namespace tf
