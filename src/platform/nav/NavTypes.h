// The navigation module's reflected types.
#pragma once

namespace tf {

// Registers NavMeshAgent and NavigationSettings.
void registerNavTypes();

} // namespace tf
