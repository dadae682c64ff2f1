// Registers AudioSource and AudioListener.
#pragma once

namespace tf {

class Runtime;

// Registers AudioSource and AudioListener.
void registerAudioTypes();
// Adds the clip asset kind and the Audio service: on the sound device in a windowed run when
// one opens, silent otherwise.
void addAudio(Runtime& runtime);

} // namespace tf
