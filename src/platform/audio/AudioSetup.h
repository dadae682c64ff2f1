// Adds the sound service and the clip assets to a runtime.
#pragma once

namespace tf {

class Runtime;

// Adds the clip asset kind and the Audio service: on the sound device in a windowed run when
// one opens, silent otherwise.
void addAudio(Runtime& runtime);

} // namespace tf
