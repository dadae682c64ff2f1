// The referee of a conquest match.
#include "opponents/gameManager.h"

#include "battlefield/baseManager.h"
#include "battlefield/troopMover.h"
#include "frontend/winPlane.h"
#include "battlefield/StoreKeys.h"
#include "battlefield/BattleClock.h"
#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/render/TextMesh.h"
#include "platform/store/SettingsStore.h"

namespace tf {

namespace {
// How often the play time is added to the stored total, in seconds of level time.
constexpr double kSaveInterval = 10.0;
} // namespace

void gameManager::reflect(Reflector<gameManager>& r) {
    r.field("canMonitor", &gameManager::canMonitor)
        .field("checkPeriod", &gameManager::checkPeriod)
        .field("basesInTheScene", &gameManager::basesInTheScene)
        .field("_restSeconds", &gameManager::_restSeconds)
        .field("roundedRestSeconds", &gameManager::roundedRestSeconds)
        .field("displaySeconds", &gameManager::displaySeconds)
        .field("displayMinutes", &gameManager::displayMinutes)
        .field("finalTimeOut", &gameManager::finalTimeOut)
        .field("GUIClockText", &gameManager::GUIClockText)
        .field("save", &gameManager::save)
        .field("lastSaveTime", &gameManager::lastSaveTime);
}

void gameManager::onCreate() {
    // A new level starts from a clean match: nothing of the last one may leak in.
    runtime().shared<gameManager>().reset();
    // This flag sits in winPlane's shared state, which resetting gameManager's own does not touch.
    runtime().shared<winPlane>().isActiveToSlideIn = false;
    canMonitor = true;
    basesInTheScene.clear();
    // Counts go through this list and do not search the scene again, so a base added later must be
    // put in it to count.
    for (Entity* base : runtime().scene().findAllWithTag("Base")) basesInTheScene.emplace_back(base);
}

void gameManager::onUpdate() {
    Statics& match = runtime().shared<gameManager>();
    // The finish time is stamped once, at the verdict, so the clock stops there and the results
    // show the same time.
    if (!match.GameIsFinished && canMonitor) {
        canMonitor = false;
        startRoutine(allowNextCount());
        monitorBattle();
    }
    updateClock();
    accountPlayTime();
}

Routine gameManager::allowNextCount() {
    co_await wait(checkPeriod);
    canMonitor = true;
}

void gameManager::monitorBattle() {
    Statics& match = runtime().shared<gameManager>();
    // Each count rebuilds the lists from nothing; without the clearing, the same bases would be
    // listed again every time.
    match.totalPlayerBase.clear();
    match.totalEnemyBase.clear();
    match.totalOutlanderBase.clear();
    match.playerTroopsInMove.clear();
    match.enemyTroopsInMove.clear();
    match.outlanderTroopsInMove.clear();

    for (const EntityHandle& handle : basesInTheScene) {
        Entity* base = handle.get();
        const baseManager* manager = base ? base->getComponent<baseManager>() : nullptr;
        // A base whose entity is gone, or that has no baseManager, is passed over and keeps no
        // side alive.
        if (!manager) continue;
        switch (manager->baseAlliance) {
        case baseSide::captured: match.totalPlayerBase.emplace_back(base); break;
        case baseSide::enemy: match.totalEnemyBase.emplace_back(base); break;
        case baseSide::outlander: match.totalOutlanderBase.emplace_back(base); break;
        case baseSide::neutral: break;
        }
    }
    // Unlike the bases, convoys are searched for afresh, so those sent since the last count are
    // included.
    for (Entity* convoy : runtime().scene().findAllWithTag("Troop")) {
        const troopMover* mover = convoy->getComponent<troopMover>();
        if (!mover) continue;
        switch (mover->troopAlliance) {
        case troopSide::player: match.playerTroopsInMove.emplace_back(convoy); break;
        case troopSide::enemy: match.enemyTroopsInMove.emplace_back(convoy); break;
        case troopSide::outlander: match.outlanderTroopsInMove.emplace_back(convoy); break;
        }
    }

    // One base or one convoy on the move keeps a side alive: a player without bases plays on until
    // the last convoy is gone. Neutral bases count for nobody.
    const bool enemyAlive = !match.totalEnemyBase.empty() || !match.enemyTroopsInMove.empty();
    const bool outlanderAlive = !match.totalOutlanderBase.empty() || !match.outlanderTroopsInMove.empty();
    const bool playerAlive = !match.totalPlayerBase.empty() || !match.playerTroopsInMove.empty();

    // The opponents being gone outweighs the player being gone in the same count.
    const char* verdict = nullptr;
    // A side that was absent from the start counts as gone too: with enemy and player alive, a
    // level without outlanders sets outlanderLost at its first count.
    if (!enemyAlive && !outlanderAlive)
        verdict = "WIN";
    else if (!playerAlive)
        verdict = "LOSE";
    else if (!enemyAlive)
        match.enemyLost = true;
    else if (!outlanderAlive)
        match.outlanderLost = true;

    if (verdict) {
        // From here on onUpdate takes its first branch, so no later count changes the verdict.
        match.GameIsFinished = true;
        // updateClock reads this in the same update, before the finished branch of onUpdate has
        // filled it for the first time.
        match.gameFinishTime = static_cast<float>(runtime().time().levelTime());
        match.winOrLose = verdict;
        runtime().shared<winPlane>().isActiveToSlideIn = true;
    }
}

void gameManager::updateClock() {
    const Statics& match = runtime().shared<gameManager>();
    _restSeconds = match.GameIsFinished ? match.gameFinishTime : static_cast<float>(runtime().time().levelTime());
    const ClockReading reading = readClock(_restSeconds);
    roundedRestSeconds = reading.roundedSeconds;
    displaySeconds = reading.seconds;
    displayMinutes = reading.minutes;
    finalTimeOut = reading.text;
    Entity* clock = GUIClockText.get();
    if (TextMesh* text = clock ? clock->getComponent<TextMesh>() : nullptr) text->text = finalTimeOut;
}

void gameManager::accountPlayTime() {
    if (!save) return;
    save = false;
    const float now = static_cast<float>(runtime().time().levelTime());
    SettingsStore& store = runtime().service<SettingsStore>();
    // Adds just the stretch since the last save: with lastSaveTime at 10 and level time at 20.5,
    // the total grows by 10.5. Moving lastSaveTime on afterwards keeps that stretch from being
    // added twice.
    write(store, keys::totalGameplayTime, read(store, keys::totalGameplayTime) + (now - lastSaveTime));
    lastSaveTime = now;
    startRoutine(allowNextSave());
}

Routine gameManager::allowNextSave() {
    co_await wait(kSaveInterval);
    save = true;
}

} // namespace tf
