// Registration of the sound components.
#include "platform/audio/AudioTypes.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/TypeRegistry.h"

namespace tf {

void registerAudioTypes() {
    TypeRegistry& registry = TypeRegistry::instance();
    registry.addComponent<AudioSource>("AudioSource");
    registry.addComponent<AudioListener>("AudioListener");
}

} // namespace tf
