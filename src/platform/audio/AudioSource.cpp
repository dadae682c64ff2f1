// Plays clips on its entity.
#include "platform/audio/AudioSource.h"

#include "platform/audio/Audio.h"
#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/scene/AssetCodec.h"

#include <algorithm>

namespace tf {

namespace {
// Slower would hardly move; faster only squeaks.
constexpr float kSlowestPitch = 0.05f;
constexpr float kFastestPitch = 4.0f;
} // namespace

void AudioSource::reflect(Reflector<AudioSource>& r) {
    r.field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("pitch", &AudioSource::pitch)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("mute", &AudioSource::mute)
        .shown("isPlaying", &AudioSource::isPlaying)
        .operation("play", &AudioSource::play)
        .operation("stop", &AudioSource::stop)
        .operation("pause", &AudioSource::pause)
        .operation("unPause", &AudioSource::unPause);
}

// After onDestroy this finds audio_ null and returns at once.
AudioSource::~AudioSource() { leaveAudio(); }

void AudioSource::onCreate() {
    // readyToSound is asked first because it also joins Audio, so a source without playOnAwake
    // gets its slot here too.
    if (readyToSound() && playOnAwake) play();
}

void AudioSource::onDestroy() {
    leaveAudio();
    left_ = true;
}

void AudioSource::play() {
    // Both tests come before stopMain, so a call that can start nothing leaves the playing main
    // clip alone.
    if (!clip || !readyToSound()) return;
    stopMain();
    startVoice(clip.asset, 1.0f, loop, true);
}

void AudioSource::playOneShot(const AssetRef<AudioClip>& sound, float volumeScale) {
    if (!sound || !readyToSound()) return;
    startVoice(sound.asset, volumeScale, false, false);
}

void AudioSource::stop() {
    for (const Voice& v : voices_) audio_->output_->stop(v.id);
    voices_.clear();
}

void AudioSource::pause() {
    for (Voice& v : voices_)
        if (!v.paused) {
            // A loop is caught up under its old state before the flag changes; otherwise the time
            // it has just played would count as paused.
            catchUp(v);
            v.paused = true;
            audio_->output_->setPaused(v.id, true);
        }
}

void AudioSource::unPause() {
    for (Voice& v : voices_)
        if (v.paused) {
            // Settles the paused stretch first, so that it is not counted as played.
            catchUp(v);
            v.paused = false;
            // The global pause may still be on, and then the voice has to stay held.
            audio_->output_->setPaused(v.id, audio_->paused());
        }
}

bool AudioSource::isPlaying() const {
    return std::any_of(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.paused; });
}

float AudioSource::time() const {
    const auto main = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.main; });
    if (main == voices_.end()) return 0.0f;
    catchUp(*main);
    return static_cast<float>(main->position);
}

bool AudioSource::readyToSound() {
    // A source that is off, or not yet (or no longer) in the scene, makes no sound.
    if (left_ || !entity().inScene() || !isActiveAndEnabled()) return false;
    if (!audio_) {
        audio_ = &runtime().service<Audio>();
        ticket_ = audio_->join(*this);
        // Marks the source as already on; otherwise its next frame would take the join for a
        // switch-on and start the clip again through playOnAwake.
        live_ = true;
    }
    return true;
}

void AudioSource::startVoice(std::shared_ptr<const AudioClip> sound, float volumeScale, bool looping, bool main) {
    Voice v;
    v.id = audio_->newVoiceId();
    v.clip = std::move(sound);
    // A pitch of 0 or below plays at 0.05, and one of 10 at 4.
    v.pitch = std::clamp(pitch, kSlowestPitch, kFastestPitch);
    v.volumeScale = volumeScale;
    v.loop = looping;
    v.main = main;
    v.heardVolume = heardVolume(v);
    v.length = v.clip->length();
    // The point on the shared clock from which catchUp measures a loop.
    v.clockFrame = audio_->clock_.now();
    makeBusy();
    audio_->output_->start(v.id, {v.clip, static_cast<float>(v.pitch), v.loop, v.heardVolume, audio_->paused()});
    voices_.push_back(std::move(v));
}

void AudioSource::stopMain() {
    const auto main = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.main; });
    if (main == voices_.end()) return;
    audio_->output_->stop(main->id);
    voices_.erase(main);
}

float AudioSource::heardVolume(const Voice& voice) const {
    // A volume of 0.8 with a scale of 1.5 is held to 1. NaN compares false with both bounds and
    // comes out as NaN.
    return mute ? 0.0f : std::clamp(volume * voice.volumeScale, 0.0f, 1.0f);
}

void AudioSource::leaveAudio() {
    if (!audio_) return;
    // The voices have to stop while audio_ is still set, since stop() reaches the output through
    // it.
    stop();
    audio_->leave(ticket_);
    audio_ = nullptr;
}

void AudioSource::advanceAll(Audio& audio, double seconds) {
    // Chosen once a frame instead of once per source; for a silent output the volume checks drop
    // out of the loop.
    if (audio.heard_)
        advanceEach<true>(audio, seconds);
    else
        advanceEach<false>(audio, seconds);
}

template <bool followVolumes>
void AudioSource::advanceEach(Audio& audio, double seconds) {
    // Nothing joins or leaves meanwhile: a source that is switched only stops or starts its
    // own voices. Switching makes a source busy, so unless volumes are followed a quiet source
    // costs no look at it at all.
#pragma GCC unroll 4
    for (Audio::Slot& slot : audio.sources_)
        if (slot.busy ? slot.source != nullptr : followVolumes && slot.source->volumeMoved())
            slot.source->advanceWithChanges<followVolumes>(seconds, slot.busy);
}

bool AudioSource::volumeMoved() const {
    // NaN never equals itself, so a NaN volume takes the long way every frame, as it always did.
    return volume != followedVolume_ || mute != followedMute_;
}

void AudioSource::onSwitched() {
    if (audio_) makeBusy();
}

template <bool followVolumes>
bool AudioSource::moveVoices(double seconds) {
    bool settled = true;
    for (auto v = voices_.begin(); v != voices_.end();) {
        if (!v->onClock()) {
            settled = false;
            v->position = movedVoice(v->position, seconds * v->pitch, v->paused);
            if (reachedEnd(v->position, v->length)) {
                // Erasing gives back the voice after this one, so the step at the bottom must be
                // skipped.
                v = endVoice(v);
                continue;
            }
        }
        // followVolume stands on the left so that it runs for every voice. With the operands
        // swapped, a one-shot would keep the voices behind it from getting their new volume.
        if constexpr (followVolumes) settled = followVolume(*v) && settled;
        ++v;
    }
    // A voice that ended in this frame has already made this false, so the source goes quiet a
    // frame later. With no voices at all it is true.
    return settled;
}

// Kept out of the loop over the sources, which then stays small.
template <bool followVolumes>
[[gnu::noinline]] void AudioSource::advanceWithChanges(double seconds, bool& busy) {
    followedVolume_ = volume;
    followedMute_ = mute;
    if (!isActiveAndEnabled()) {
        // Silent until switched on again, which makes it busy.
        if (live_) stop();
        live_ = false;
        busy = false;
        return;
    }
    // Has to be read before live_ is set on the next line.
    const bool switchedOn = !live_;
    live_ = true;
    busy = !moveVoices<followVolumes>(seconds);
    // Played after the move, so the new voice is not advanced by a frame it did not live through.
    // startVoice marks the slot busy again, over the value just stored. The source has already
    // joined, so the list being walked does not grow.
    if (switchedOn && playOnAwake) play();
}

void AudioSource::makeBusy() { audio_->sources_[ticket_].busy = true; }

void AudioSource::catchUp(const Voice& voice) const {
    if (!voice.onClock()) return;
    const SoundClock& clock = audio_->clock_;
    voice.position = clock.caughtUp(voice.position, voice.clockFrame, voice.pitch, voice.paused, voice.length);
    // The mark moves along with the position, or the same stretch would be added twice.
    voice.clockFrame = clock.now();
}

void AudioSource::catchUpLoops() const {
    for (const Voice& v : voices_) catchUp(v);
}

std::vector<AudioSource::Voice>::iterator AudioSource::endVoice(std::vector<Voice>::iterator voice) {
    audio_->output_->stop(voice->id);
    return voices_.erase(voice);
}

bool AudioSource::followVolume(Voice& voice) {
    // Only a changed volume is sent. NaN differs even from itself, so it is sent each time and the
    // false result keeps the source busy.
    if (const float heard = heardVolume(voice); heard != voice.heardVolume) {
        voice.heardVolume = heard;
        audio_->output_->setVolume(voice.id, heard);
    }
    return voice.heardVolume == voice.heardVolume;
}

void AudioSource::followGlobalPause(bool paused) {
    // A voice paused by its own source is left out, so the end of the global pause does not
    // release it.
    for (const Voice& v : voices_)
        if (!v.paused) audio_->output_->setPaused(v.id, paused);
}

} // namespace tf
