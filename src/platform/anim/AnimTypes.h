// The animation module's reflected types.
#pragma once

namespace tf {

// Registers Animation, Animator and ClipCycle.
void registerAnimTypes();

} // namespace tf
