// Registration of the front end's components and shared values.
#include "frontend/FrontendTypes.h"

#include "frontend/BACKTOMENU.h"
#include "frontend/ConquestLevelButton.h"
#include "frontend/ConquestLevelSelect.h"
#include "frontend/ConquestMenu.h"
#include "frontend/MenuColumn.h"
#include "frontend/ScreenAnchor.h"
#include "frontend/TitleMenu.h"
#include "frontend/backToButton.h"
#include "frontend/bgAudioManager.h"
#include "frontend/buttonStats.h"
#include "frontend/fixButtonPositionOnAllResolutions.h"
#include "frontend/hudManagaer.h"
#include "frontend/levelGoldTime.h"
#include "frontend/musicPlayer.h"
#include "frontend/musicPlayerAlwaysAlive.h"
#include "frontend/nowLoading.h"
#include "frontend/rankManager.h"
#include "frontend/winPlane.h"
#include "frontend/xpBarScaler.h"
#include "platform/scene/TypeRegistry.h"

namespace tf {

void registerFrontendTypes() {
    TypeRegistry& registry = TypeRegistry::instance();
    // Menus.
    registry.addComponent<TitleMenu>("TitleMenu");
    registry.addComponent<MenuColumn>("MenuColumn");
    registry.addComponent<ConquestMenu>("ConquestMenu");
    registry.addComponent<ConquestLevelSelect>("ConquestLevelSelect");
    registry.addComponent<ConquestLevelButton>("ConquestLevelButton");
    registry.addComponent<levelGoldTime>("levelGoldTime");
    // Results, HUD and rank.
    registry.addComponent<winPlane>("winPlane");
    registry.addComponent<hudManagaer>("hudManagaer");
    registry.addComponent<ScreenAnchor>("ScreenAnchor");
    registry.addComponent<rankManager>("rankManager");
    registry.addComponent<xpBarScaler>("xpBarScaler");
    // Music, button helpers, back controls and the loading veil.
    registry.addComponent<musicPlayer>("musicPlayer");
    registry.addComponent<musicPlayerAlwaysAlive>("musicPlayerAlwaysAlive");
    registry.addComponent<bgAudioManager>("bgAudioManager");
    registry.addComponent<buttonStats>("buttonStats");
    registry.addComponent<fixButtonPositionOnAllResolutions>("fixButtonPositionOnAllResolutions");
    registry.addComponent<backToButton>("backToButton");
    registry.addComponent<BACKTOMENU>("BACKTOMENU");
    registry.addComponent<nowLoading>("nowLoading");

    registry.addShared<winPlane>("winPlane");
    registry.addShared<hudManagaer>("hudManagaer");
    registry.addShared<musicPlayerAlwaysAlive>("musicPlayerAlwaysAlive");
    registry.addShared<nowLoading>("nowLoading");
}

} // namespace tf
