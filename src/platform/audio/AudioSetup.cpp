// Adds the sound service and the clip assets to a runtime.
#include "platform/audio/AudioSetup.h"

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Runtime.h"
#include "platform/scene/Assets.h"

namespace tf {

void addAudio(Runtime& runtime) {
    addAudioClipKind(runtime.service<Assets>());
    std::unique_ptr<SoundOutput> output;
    if (!runtime.options().headless) output = openDeviceOutput(runtime.log());
    // Covers both a headless run and a device that did not open; Audio uses its output without
    // testing for null.
    if (!output) output = makeSilentOutput();
    runtime.addService(std::make_unique<Audio>(runtime, std::move(output)));
}

} // namespace tf
