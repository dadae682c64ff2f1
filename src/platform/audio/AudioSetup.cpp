// Registers AudioSource and AudioListener.
#include "platform/audio/AudioSetup.h"

#include "platform/audio/Audio.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Runtime.h"

namespace tf {

void registerAudioTypes() {
    TypeRegistry& types = TypeRegistry::instance();
    types.addComponent<AudioSource>("AudioSource");
    types.addComponent<AudioListener>("AudioListener");
}

void addAudio(Runtime& runtime) {
    addAudioClipKind(runtime.service<Assets>());
    std::unique_ptr<SoundOutput> output;
    if (!runtime.options().headless) output = openDeviceOutput(runtime.log());
    if (!output) output = makeSilentOutput();
    runtime.addService(std::make_unique<Audio>(runtime, std::move(output)));
}

} // namespace tf
