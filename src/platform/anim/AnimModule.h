// The animation module's service.
#pragma once

namespace tf {

class Runtime;

// Adds the animation step to a runtime.
void addAnimation(Runtime& runtime);

} // namespace tf
