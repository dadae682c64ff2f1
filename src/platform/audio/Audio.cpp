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
    for (AudioSource* source : sources_)
        if (source) source->followGlobalPause(paused);
}

void Audio::beginFrame() {
    const double seconds = paused_ ? 0.0 : runtime_.time().unscaledDeltaTime();
    if (gaps_ * 2 > sources_.size()) closeGaps();
    // A source that joins meanwhile moves this same frame, as it comes later in the order.
    for (std::size_t i = 0; i < sources_.size(); ++i)
        if (AudioSource* source = sources_[i]) source->advance(seconds);
}

std::size_t Audio::join(AudioSource& source) {
    sources_.push_back(&source);
    return sources_.size() - 1;
}

void Audio::leave(std::size_t ticket) {
    sources_[ticket] = nullptr;
    ++gaps_;
}

void Audio::closeGaps() {
    std::size_t n = 0;
    for (AudioSource* source : sources_)
        if (source) {
            source->ticket_ = n;
            sources_[n++] = source;
        }
    sources_.resize(n);
    gaps_ = 0;
}

} // namespace tf
