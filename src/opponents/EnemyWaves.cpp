// The enemy commander's reinforcement waves: when to send one, and how it is announced and flown in.
#include "battlefield/ComponentOf.h"
#include "battlefield/EntityNames.h"
#include "battlefield/troopMover.h"
#include "opponents/WaveDecision.h"
#include "opponents/endlessManager.h"
#include "opponents/enemyMastermind.h"
#include "opponents/waveCircleManager.h"
#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"

#include <algorithm>
#include <string>

namespace tf {

namespace {

constexpr glm::quat kNoTurn{1.0f, 0.0f, 0.0f, 0.0f};
// Where the siren is put up, and the edge of the board the wave comes in from.
constexpr glm::vec3 kSirenAt{0.0f, 1.0f, 0.0f};
constexpr int kEntryLeftmost = -10;
constexpr int kEntryRightmost = 9;
constexpr float kEntryDepth = 8.0f;
// The circle lies a little below and in front of the base, wider than deep.
constexpr glm::vec3 kCircleOffset{0.0f, 0.05f, 0.35f};
constexpr float kCircleWidening = 1.3f;
constexpr float kCircleFlattening = 0.6f;
constexpr double kWarningTime = 2.0; // seconds between the siren and the convoy
constexpr float kWaveSpeed = 1.2f;
constexpr const char* kWaveConvoyName = "EnemyBackUpTroop_";

} // namespace

void enemyMastermind::sendWave() {
    if (!useNewWave) return;
    if (runtime().time().levelTime() < newWaveStartSleep) return;
    if (!waveSendCooldown) return;
    BaseCensus& counted = census();
    if (!waveIsNecessary(static_cast<int>(counted.totalEnemyBase.size()), static_cast<int>(counted.totalPlayerBase.size()),
                         totalUnitInAllBases)) {
        runtime().log().info("No need to send backup Wave");
        return;
    }
    runtime().log().info("Send a Wave!");
    waveSendCooldown = false;
    activateWaveCooldown();
    const auto unsent = std::find(wavesSendFlag.begin(), wavesSendFlag.end(), false);
    if (unsent == wavesSendFlag.end()) return;
    *unsent = true;
    createWave(static_cast<int>(unsent - wavesSendFlag.begin()));
    if (runtime().scenes().currentScene() == endlessManager::kEndlessScene)
        runtime().shared<endlessManager>().remainingWave -= 1;
}

void enemyMastermind::activateWaveCooldown() { startRoutine(coolDown()); }

Routine enemyMastermind::coolDown() {
    co_await wait(waveSendCooldownDelay);
    waveSendCooldown = true;
}

void enemyMastermind::createWave(int waveID) { startRoutine(launchWave(waveID)); }

Routine enemyMastermind::launchWave(int waveID) {
    Log& log = runtime().log();
    log.info("created backup enemy plane ID: " + std::to_string(waveID));
    instantiate(runtime(), sirenPlane, kSirenAt, kNoTurn);

    // Any base may be the one helped, whoever holds it: a wave on a hostile base attacks it.
    const std::vector<Entity*> bases = runtime().scene().findAllWithTag("Base");
    if (bases.empty()) co_return;
    const EntityHandle aided = bases[static_cast<std::size_t>(drawInteger(0, static_cast<int>(bases.size())))];
    const Transform& aidedAt = aided->transform();
    EntityHandle circle = instantiate(runtime(), waveCircle, aidedAt.position(), kNoTurn);
    if (Entity* drawn = circle.get()) {
        drawn->setName("waveCircle");
        drawn->transform().setPosition(aidedAt.position() - kCircleOffset);
        const glm::vec3 own = drawn->transform().localScale();
        drawn->transform().setLocalScale({aidedAt.localScale().x * kCircleWidening, own.y,
                                          aidedAt.localScale().z * kCircleFlattening});
    }

    co_await wait(kWarningTime);

    if (waveID < 0 || waveID >= static_cast<int>(wavesPower.size())) {
        // Without a strength there is nothing to fly in; the circle goes by itself.
        log.error(entity().name() + " has no power set for wave " + std::to_string(waveID));
        co_return;
    }
    const glm::vec3 entry{static_cast<float>(drawInteger(kEntryLeftmost, kEntryRightmost + 1)), 0.0f, kEntryDepth};
    Entity* convoy = instantiate(runtime(), troops, entry, kNoTurn);
    troopMover* mover = convoy ? convoy->getComponent<troopMover>() : nullptr;
    if (!mover) {
        log.error(entity().name() + " has no convoy template with a troopMover");
        if (convoy) convoy->destroy();
        co_return;
    }
    mover->destination = aided;
    mover->startPoint = &entity();
    mover->troopAlliance = troopSide::enemy;
    mover->troopPower = wavesPower[static_cast<std::size_t>(waveID)];
    convoy->setName(kWaveConvoyName + std::to_string(drawNameNumber(runtime().random(), kConvoyNumberMax)));
    mover->speed = kWaveSpeed;
    mover->troopAppliance = troopType::aerial;
    if (waveCircleManager* marker = componentOf<waveCircleManager>(circle)) marker->target = convoy;
}

} // namespace tf
