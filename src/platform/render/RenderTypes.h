// The render module's reflected types.
#pragma once

namespace tf {

// Registers the camera, mesh, skinned mesh, light, line, lighting, 3D text and effect
// components.
void registerRenderTypes();

} // namespace tf
