// One level's button on the conquest level selection.
#include "frontend/ConquestLevelButton.h"

#include "battlefield/StoreKeys.h"
#include "battlefield/BattleClock.h"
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
            const float record = store.getFloat(keys::userRecord(level.level, level.campaign));
            text->text = record > 0.0f ? readClock(record).text : "";
        }
}

void ConquestLevelButton::play() {
    if (open_) runtime().scenes().loadScene(levelScene);
}

} // namespace tf
