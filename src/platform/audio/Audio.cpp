// Sound for one runtime: the master volume, the global pause and the playing voices.
#include "platform/audio/Audio.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Runtime.h"

#include <algorithm>

namespace tf {

Audio::Audio(Runtime& runtime, std::unique_ptr<SoundOutput> output)
    : runtime_(runtime), output_(std::move(output)), heard_(output_->heard()) {
    output_->setMasterVolume(masterVolume_);
}

void Audio::setMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    output_->setMasterVolume(masterVolume_);
}

void Audio::setPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    for (const Slot& slot : sources_)
        if (slot.source) slot.source->followGlobalPause(paused);
}

void Audio::beginFrame() {
    const double seconds = paused_ ? 0.0 : runtime_.time().unscaledDeltaTime();
    // Every gap costs each frame a look; closing them costs a pass over the list.
    if (gaps_ * 8 > sources_.size()) closeGaps();
    if (clock_.full()) settleClock();
    clock_.tick(seconds);
    AudioSource::advanceAll(*this, seconds);
}

void Audio::settleClock() {
    for (const Slot& slot : sources_)
        if (slot.source) slot.source->catchUpLoops();
    clock_.forget();
}

std::size_t Audio::join(AudioSource& source) {
    sources_.push_back({&source, true});
    return sources_.size() - 1;
}

void Audio::leave(std::size_t ticket) {
    // The slot stays, so the other tickets remain valid. It must be marked busy, because the sweep
    // in AudioSource tests for null only in busy slots.
    sources_[ticket] = {nullptr, true};
    ++gaps_;
}

void Audio::closeGaps() {
    std::size_t n = 0;
    for (const Slot& slot : sources_)
        if (slot.source) {
            // The ticket moves with the slot; otherwise makeBusy and leave would touch another
            // source's place. With gaps at 1 and 3, five slots become three, ticketed 0 to 2.
            slot.source->ticket_ = n;
            sources_[n++] = slot;
        }
    sources_.resize(n);
    gaps_ = 0;
}

} // namespace tf
