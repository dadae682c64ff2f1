// Gives each new convoy its sound.
#include "battlefield/troopAudioManager.h"

#include "battlefield/troopMover.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Runtime.h"

namespace tf {

namespace {
// A player's convoy taunts when its draw lands above this.
constexpr float kTauntChance = 0.65f;
constexpr float kComputerVolume = 0.5f;
constexpr float kPlayerVolume = 1.0f;

// Sound picks only change what is heard, so they draw from the cosmetic source and leave the
// game's own draws alone.
AssetRef<AudioClip> pickOne(Runtime& runtime, const std::vector<AssetRef<AudioClip>>& clips) {
    // The size is the upper bound and must be excluded for the index to fit: three clips give 0, 1
    // or 2. An empty list still makes the draw but is never indexed.
    const int pick = runtime.cosmeticRandom().range(0, static_cast<int>(clips.size()));
    return clips.empty() ? AssetRef<AudioClip>{} : clips[static_cast<std::size_t>(pick)];
}
} // namespace

void troopAudioManager::reflect(Reflector<troopAudioManager>& r) {
    r.field("tauntArray", &troopAudioManager::tauntArray)
        .field("defaultPlaneSfx", &troopAudioManager::defaultPlaneSfx)
        .field("defaultTankSfx", &troopAudioManager::defaultTankSfx)
        .field("currentSfx", &troopAudioManager::currentSfx);
}

void troopAudioManager::onCreate() { currentSfx = pickOne(runtime(), tauntArray); }

void troopAudioManager::onStart() {
    const troopMover* convoy = getComponent<troopMover>();
    if (!convoy) return;
    const std::vector<AssetRef<AudioClip>>& engines =
        convoy->troopAppliance == troopType::aerial ? defaultPlaneSfx : defaultTankSfx;
    // Enemies and outlanders alike get an engine at half volume and never taunt.
    if (convoy->troopAlliance != troopSide::player) {
        playTaunt(pickOne(runtime(), engines), true, kComputerVolume);
        return;
    }
    if (runtime().cosmeticRandom().value() > kTauntChance)
        playTaunt(currentSfx, false, kPlayerVolume);
    else
        playTaunt(pickOne(runtime(), engines), true, kPlayerVolume);
}

void troopAudioManager::playTaunt(const AssetRef<AudioClip>& _audio, bool _loop, float _volume) {
    AudioSource* source = getComponent<AudioSource>();
    if (!source) return;
    source->clip = _audio;
    source->volume = _volume;
    source->loop = _loop;
    // A source that is already playing is not started again.
    if (!source->isPlaying()) source->play();
}

} // namespace tf
