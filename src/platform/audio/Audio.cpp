#include "platform/audio/Audio.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Runtime.h"

#include <algorithm>

namespace tf {

Audio::Audio(Runtime& runtime, std::unique_ptr<SoundOutput> output) : runtime_(runtime), output_(std::move(output)) {
    output_->setMasterVolume(masterVolume_);
}

void Audio::setMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    output_->setMasterVolume(masterVolume_);
}

void Audio::setPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    for (const auto& [ticket, source] : sources_) source->followGlobalPause(paused);
}

void Audio::beginFrame() {
    const double seconds = paused_ ? 0.0 : runtime_.time().unscaledDeltaTime();
    for (const auto& [ticket, source] : sources_) source->advance(seconds);
}

std::uint64_t Audio::join(AudioSource& source) {
    sources_.emplace(++lastTicket_, &source);
    return lastTicket_;
}

void Audio::leave(std::uint64_t ticket) { sources_.erase(ticket); }

} // namespace tf
