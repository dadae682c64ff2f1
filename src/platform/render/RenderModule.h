// Adds the render services to a runtime.
#pragma once

namespace tf {

class Runtime;

// Mesh and material assets and the render settings, for every run. Runs that are not headless
// also get the window, its input devices and the renderer; throws GraphicsError when the
// window cannot open.
void addRenderServices(Runtime& runtime);

} // namespace tf
