// The per-frame hook passes the scene runs over its components.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace tf {

class Component;

// The per-frame hook passes the scene runs over its components. A component type that keeps
// the empty default of a hook is left out of that pass, so the pass only visits real work.
enum class FramePass : std::uint8_t { physicsStep, update, lateUpdate, interface };
inline constexpr std::size_t kFramePassCount = 4;

// One bit per FramePass.
using FramePassSet = std::uint8_t;
inline constexpr FramePassSet kEveryFramePass = (1u << kFramePassCount) - 1;

constexpr FramePassSet passBit(FramePass pass) { return static_cast<FramePassSet>(1u << static_cast<unsigned>(pass)); }

namespace detail {
// True when T still has Component's own hook. A hook T redeclares out of reach counts as its own.
template <class Hook>
constexpr bool isDefaultHook = std::same_as<Hook, void (Component::*)()>;
} // namespace detail

// The passes whose hooks T (or a base between it and Component) overrides.
template <class T>
constexpr FramePassSet framePassesOf() {
    FramePassSet set = 0;
    if (!requires { requires detail::isDefaultHook<decltype(&T::onPhysicsStep)>; }) set |= passBit(FramePass::physicsStep);
    if (!requires { requires detail::isDefaultHook<decltype(&T::onUpdate)>; }) set |= passBit(FramePass::update);
    if (!requires { requires detail::isDefaultHook<decltype(&T::onLateUpdate)>; }) set |= passBit(FramePass::lateUpdate);
    if (!requires { requires detail::isDefaultHook<decltype(&T::onInterface)>; }) set |= passBit(FramePass::interface);
    return set;
}

} // namespace tf
