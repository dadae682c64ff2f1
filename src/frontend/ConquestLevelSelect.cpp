// The conquest level selection.
#include "frontend/ConquestLevelSelect.h"

#include "battlefield/StoreKeys.h"
#include "frontend/nowLoading.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/store/SettingsStore.h"

namespace tf {

void ConquestLevelSelect::reflect(Reflector<ConquestLevelSelect>& r) {
    r.field("backScene", &ConquestLevelSelect::backScene).operation("back", &ConquestLevelSelect::back);
}

void ConquestLevelSelect::onCreate() {
    // Taken from the running scene, so another selection scene using this component stores its own
    // name.
    write(runtime().service<SettingsStore>(), keys::previousLevel, runtime().scenes().currentScene());
}

void ConquestLevelSelect::onUpdate() {
    if (runtime().service<Input>().keyDown("escape")) back();
}

void ConquestLevelSelect::back() { startRoutine(changeSceneBehindVeil(runtime(), backScene)); }

} // namespace tf
