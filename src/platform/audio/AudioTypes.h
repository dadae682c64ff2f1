// The audio module's reflected types.
#pragma once

namespace tf {

// Registers AudioSource and AudioListener.
void registerAudioTypes();

} // namespace tf
