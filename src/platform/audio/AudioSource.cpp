#include "platform/audio/AudioSource.h"

#include "platform/audio/Audio.h"
#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/scene/AssetCodec.h"

#include <algorithm>
#include <cmath>

namespace tf {

namespace {
// Frame times are floats: 30 frames of 1/60 s must end a half-second clip, not 31.
constexpr double kEndTolerance = 1e-6;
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

AudioSource::~AudioSource() { leaveAudio(); }

void AudioSource::onCreate() {
    if (readyToSound() && playOnAwake) play();
}

void AudioSource::onDestroy() {
    leaveAudio();
    left_ = true;
}

void AudioSource::play() {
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
            v.paused = true;
            audio_->output_->setPaused(v.id, true);
        }
}

void AudioSource::unPause() {
    for (Voice& v : voices_)
        if (v.paused) {
            v.paused = false;
            audio_->output_->setPaused(v.id, audio_->paused());
        }
}

bool AudioSource::isPlaying() const {
    return std::any_of(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.paused; });
}

float AudioSource::time() const {
    const auto main = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.main; });
    return main == voices_.end() ? 0.0f : static_cast<float>(main->position);
}

bool AudioSource::readyToSound() {
    // A source that is off, or not yet (or no longer) in the scene, makes no sound.
    if (left_ || !entity().inScene() || !isActiveAndEnabled()) return false;
    if (!audio_) {
        audio_ = &runtime().service<Audio>();
        ticket_ = audio_->join(*this);
        live_ = true;
    }
    return true;
}

void AudioSource::startVoice(std::shared_ptr<const AudioClip> sound, float volumeScale, bool looping, bool main) {
    Voice v;
    v.id = audio_->newVoiceId();
    v.clip = std::move(sound);
    v.pitch = std::clamp(pitch, kSlowestPitch, kFastestPitch);
    v.volumeScale = volumeScale;
    v.loop = looping;
    v.main = main;
    v.heardVolume = heardVolume(v);
    audio_->output_->start(v.id, {v.clip, v.pitch, v.loop, v.heardVolume, audio_->paused()});
    voices_.push_back(std::move(v));
}

void AudioSource::stopMain() {
    const auto main = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.main; });
    if (main == voices_.end()) return;
    audio_->output_->stop(main->id);
    voices_.erase(main);
}

float AudioSource::heardVolume(const Voice& voice) const {
    return mute ? 0.0f : std::clamp(volume * voice.volumeScale, 0.0f, 1.0f);
}

void AudioSource::leaveAudio() {
    if (!audio_) return;
    stop();
    audio_->leave(ticket_);
    audio_ = nullptr;
}

void AudioSource::advance(double seconds) {
    if (!isActiveAndEnabled()) {
        if (live_) stop();
        live_ = false;
        return;
    }
    const bool switchedOn = !live_;
    live_ = true;
    SoundOutput& output = *audio_->output_;
    for (std::size_t i = 0; i < voices_.size();) {
        Voice& v = voices_[i];
        if (!v.paused) v.position += seconds * v.pitch;
        const double length = v.clip->length();
        if (v.position + kEndTolerance >= length) {
            if (!v.loop || length <= 0.0) {
                output.stop(v.id);
                voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            v.position = std::max(0.0, v.position - length * std::floor((v.position + kEndTolerance) / length));
        }
        if (const float heard = heardVolume(v); heard != v.heardVolume) {
            v.heardVolume = heard;
            output.setVolume(v.id, heard);
        }
        ++i;
    }
    if (switchedOn && playOnAwake) play();
}

void AudioSource::followGlobalPause(bool paused) {
    for (const Voice& v : voices_)
        if (!v.paused) audio_->output_->setPaused(v.id, paused);
}

} // namespace tf
