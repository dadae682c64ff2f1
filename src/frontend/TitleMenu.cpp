// The title screen: each game's entry opens that game's first scene.
#include "frontend/TitleMenu.h"

#include "battlefield/StoreKeys.h"
#include "frontend/nowLoading.h"
#include "platform/core/Runtime.h"
#include "platform/store/SettingsStore.h"

namespace tf {

void TitleMenu::reflect(Reflector<TitleMenu>& r) {
    r.operation("openGame", &TitleMenu::openGame).operation("quit", &TitleMenu::quit);
}

void TitleMenu::onCreate() {
    // Like the castle menus, the title turns the battle sound on.
    write(runtime().service<SettingsStore>(), keys::soundEnabled, 1);
}

void TitleMenu::openGame(const std::string& scene) { startRoutine(changeSceneBehindVeil(runtime(), scene)); }

void TitleMenu::quit() { runtime().scenes().requestExit(); }

} // namespace tf
