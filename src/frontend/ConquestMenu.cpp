// The conquest game's front page.
#include "frontend/ConquestMenu.h"

#include "battlefield/StoreKeys.h"
#include "frontend/rankManager.h"
#include "frontend/nowLoading.h"
#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/widgets/UiText.h"

namespace tf {

namespace {
// A handle that resolves to nothing, or an entity without a UiText, is skipped, so either label
// can be left out of the scene.
void setText(const EntityHandle& handle, const std::string& text) {
    Entity* entity = handle.get();
    if (UiText* label = entity ? entity->getComponent<UiText>() : nullptr) label->text = text;
}
} // namespace

void ConquestMenu::reflect(Reflector<ConquestMenu>& r) {
    r.field("levelsScene", &ConquestMenu::levelsScene)
        .field("backScene", &ConquestMenu::backScene)
        .field("rankText", &ConquestMenu::rankText)
        .field("experienceText", &ConquestMenu::experienceText)
        .operation("openLevels", &ConquestMenu::openLevels)
        .operation("back", &ConquestMenu::back);
}

void ConquestMenu::onCreate() {
    const SettingsStore& store = runtime().service<SettingsStore>();
    const std::int32_t experience = read(store, keys::userExperience);
    // Before the first saved battle no rank is stored; the experience still names one.
    std::string rank = read(store, keys::currentRank);
    // A stored label takes precedence over the computed one. If rankOf gives no rank for this
    // experience, the label of rank 0 is used.
    if (rank.empty()) rank = std::string(rankManager::labelOf(rankManager::rankOf(experience).value_or(0)));
    setText(rankText, rank);
    setText(experienceText, std::to_string(experience) + " XP");
}

void ConquestMenu::onUpdate() {
    if (runtime().service<Input>().keyDown("escape")) back();
}

void ConquestMenu::openLevels() { startRoutine(changeSceneBehindVeil(runtime(), levelsScene)); }

void ConquestMenu::back() { startRoutine(changeSceneBehindVeil(runtime(), backScene)); }

} // namespace tf
