// The authored states and transitions of an Animator, as its template lists them.
#pragma once

#include "platform/scene/FieldCodec.h"

#include <optional>
#include <string>

namespace tf {

// {"name": "Attacking", "clip": "Attacking", "loop": true}; without "loop" the clip keeps its own.
struct AnimatorState {
    std::string name;
    std::string clip;
    std::optional<bool> loop;
};

// {"from": "Running", "to": "Attacking", "when": "Attacking", "is": true, "fade": 0.2}: taken when
// the parameter has that value. Without "from" it leaves any state but its own target.
struct AnimatorTransition {
    std::string from; // empty: any state
    std::string to;
    std::string when;
    bool is = true;
    float fade = 0.3f;
};

template <>
struct FieldCodec<AnimatorState> {
    static void read(const Json& json, AnimatorState& out, ReadContext& ctx);
    static Json write(const AnimatorState& value);
};

template <>
struct FieldCodec<AnimatorTransition> {
    static void read(const Json& json, AnimatorTransition& out, ReadContext& ctx);
    static Json write(const AnimatorTransition& value);
};

} // namespace tf
