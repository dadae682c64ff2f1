// The wave counter of the endless level: how many enemy waves are still to come.
#include "opponents/endlessManager.h"

#include "opponents/enemyMastermind.h"
#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/render/TextMesh.h"
#include "platform/store/SettingsStore.h"

#include <algorithm>
#include <string>

namespace tf {

void endlessManager::reflect(Reflector<endlessManager>& r) {
    r.field("enemyAI", &endlessManager::enemyAI).field("wave3dText", &endlessManager::wave3dText);
}

void endlessManager::onStart() {
    Entity* holder = enemyAI.get();
    const enemyMastermind* enemy = holder ? holder->getComponent<enemyMastermind>() : nullptr;
    if (!enemy) {
        runtime().log().error(entity().name() + " has no enemyMastermind to count the waves of");
        return;
    }
    waves_ = enemy->numberOfWaves;
    runtime().shared<endlessManager>().remainingWave = waves_;
}

void endlessManager::onUpdate() {
    recordWavesSurvived();
    Entity* holder = wave3dText.get();
    TextMesh* text = holder ? holder->getComponent<TextMesh>() : nullptr;
    if (!text) return;
    const int remaining = runtime().shared<endlessManager>().remainingWave;
    text->text = remaining <= 0 ? "Final Wave" : std::to_string(remaining) + " Wave to go";
}

// Looked at as each wave comes; the commander sends none once the match is over.
void endlessManager::recordWavesSurvived() {
    const int came = std::max(0, waves_ - runtime().shared<endlessManager>().remainingWave);
    if (came <= cameSoFar_) return;
    cameSoFar_ = came;
    SettingsStore& store = runtime().service<SettingsStore>();
    if (came > read(store, keys::endlessWavesSurvived)) write(store, keys::endlessWavesSurvived, came);
}

} // namespace tf
