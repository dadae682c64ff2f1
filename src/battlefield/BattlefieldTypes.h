// Registers the conquest battlefield's components and shared values.
#pragma once

namespace tf {

// Registers the conquest battlefield's components and shared values.
void registerBattlefieldTypes();

} // namespace tf
