// The warning that a reinforcement wave is coming.
#include "opponents/sirenPlaneManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/core/PingPong.h"
#include "platform/core/Runtime.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/AssetCodec.h"

#include <cmath>

namespace tf {

namespace {

constexpr double kShowTime = 7.5; // seconds
// The flash rises to 0.4 and falls back to clear, a full beat every 1.04 seconds.
constexpr double kFlashPeak = 0.4;
constexpr double kFlashSlowdown = 1.3;

// Up and down is 2 * 0.4 * 1.3 = 1.04 seconds. The phase follows game time, not the entity's
// start, so a flash can begin in the middle of a beat.
float flashAlpha(double gameTime) { return pingPong(gameTime / kFlashSlowdown, kFlashPeak); }

} // namespace

void sirenPlaneManager::reflect(Reflector<sirenPlaneManager>& r) { r.field("sirenSfx", &sirenPlaneManager::sirenSfx); }

void sirenPlaneManager::onStart() {
    if (AudioSource* source = getComponent<AudioSource>())
        source->playOneShot(sirenSfx);
    else
        runtime().log().error(entity().name() + " has no AudioSource for its siren");
    entity().destroy(kShowTime);
}

void sirenPlaneManager::onUpdate() {
    if (MeshRenderer* renderer = getComponent<MeshRenderer>())
        renderer->material().color.a = flashAlpha(runtime().time().gameTime());
}

} // namespace tf
