// The physics module's reflected types.
#pragma once

namespace tf {

// Registers the collider and rigid body components.
void registerPhysicsTypes();

} // namespace tf
