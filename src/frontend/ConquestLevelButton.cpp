// One level's button on the conquest level selection.
#include "frontend/ConquestLevelButton.h"

#include "battlefield/StoreKeys.h"
#include "battlefield/BattleClock.h"
#include "frontend/nowLoading.h"
#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/widgets/Selectable.h"
#include "platform/ui/widgets/UiText.h"

#include <algorithm>

namespace tf {

void ConquestLevelButton::reflect(Reflector<ConquestLevelButton>& r) {
    r.field("levelScene", &ConquestLevelButton::levelScene).operation("play", &ConquestLevelButton::play);
}

void ConquestLevelButton::onCreate() {
    const SettingsStore& store = runtime().service<SettingsStore>();
    const ConquestLevel level = conquestLevelOf(levelScene);
    const int reached = std::max(1, store.getInt(keys::playerLevelForCampaign(level.campaign)));
    open_ = level.level <= reached;

    if (Selectable* button = getComponent<Selectable>()) button->interactable = open_;
    if (Entity* lock = entity().findChild("Lock")) lock->setActive(!open_);
    if (Entity* number = entity().findChild("Number")) number->setActive(open_);
    if (Entity* best = entity().findChild("BestTime"))
        if (UiText* text = best->getComponent<UiText>()) {
            const float record = level.endless ? read(store, keys::endlessBestTime)
                                               : store.getFloat(keys::userRecord(level.level, level.campaign));
            text->text = record > 0.0f ? readClock(record).text : "";
            best->setActive(record > 0.0f);
        }
    // The endless level's hint gives way to its record once there is one.
    if (Entity* hint = level.endless ? entity().findChild("Hint") : nullptr)
        if (UiText* text = hint->getComponent<UiText>()) {
            const std::int32_t waves = read(store, keys::endlessWavesSurvived);
            if (waves > 0) text->text = std::to_string(waves) + (waves == 1 ? " wave survived" : " waves survived");
        }
}

void ConquestLevelButton::play() {
    if (open_) startRoutine(changeSceneBehindVeil(runtime(), levelScene));
}

} // namespace tf
