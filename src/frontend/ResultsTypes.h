// Registers the results panel, the HUD and the screen anchor they are built on.
#pragma once

namespace tf {

// Registers the results panel, the HUD and the screen anchor they are built on.
void registerResultsTypes();

} // namespace tf
