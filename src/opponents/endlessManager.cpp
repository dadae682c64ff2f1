// The wave counter of the endless level: how many enemy waves are still to come.
#include "opponents/endlessManager.h"

#include "opponents/enemyMastermind.h"
#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/render/TextMesh.h"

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
    runtime().shared<endlessManager>().remainingWave = enemy->numberOfWaves;
}

void endlessManager::onUpdate() {
    Entity* holder = wave3dText.get();
    TextMesh* text = holder ? holder->getComponent<TextMesh>() : nullptr;
    if (!text) return;
    const int remaining = runtime().shared<endlessManager>().remainingWave;
    text->text = remaining <= 0 ? "Final Wave" : std::to_string(remaining) + " Wave to go";
}

} // namespace tf
