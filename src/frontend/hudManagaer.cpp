// The conquest battle's HUD: the sound switch, pause and its page.
#include "frontend/hudManagaer.h"

#include "battlefield/ConquestState.h"
#include "battlefield/StoreKeys.h"
#include "frontend/nowLoading.h"
#include "platform/ads/Advertising.h"
#include "platform/audio/Audio.h"
#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TapRay.h"
#include "platform/store/SettingsStore.h"

#include <algorithm>

namespace tf {

namespace {
// A thousandth, not zero: the battle's waits stretch instead of stopping dead.
constexpr float kPausedTimeScale = 0.001f;
constexpr float kHolderShown = 4.0f;
constexpr float kHolderHidden = -5.0f;
constexpr glm::vec3 kAfterBattle{8.88f, 0.0f, 5.14f};
} // namespace

std::optional<float> hudSideFor(float aspect) {
    if (aspect > 1.6f && aspect <= 1.67f) return 8.88f;
    // Past 16:9 the same rule goes on, so the buttons keep to the right edge of any wide screen.
    if (aspect > 1.67f) return 8.88f + (aspect - 1.67f) * 3.4f;
    if (aspect >= 1.5f && aspect <= 1.6f) return 8.88f - 3.0f * (1.67f - aspect);
    return std::nullopt;
}

void hudManagaer::reflect(Reflector<hudManagaer>& r) {
    r.field("shouldDisplay", &hudManagaer::shouldDisplay)
        .field("shouldStop", &hudManagaer::shouldStop)
        .field("soundButton", &hudManagaer::soundButton)
        .field("soundBtnTextures", &hudManagaer::soundBtnTextures)
        .field("pausePlane", &hudManagaer::pausePlane)
        .field("pauseHolder", &hudManagaer::pauseHolder)
        .field("currentPage", &hudManagaer::currentPage)
        .field("hitInfo", &hudManagaer::hitInfo)
        .field("ray", &hudManagaer::ray)
        .field("objectHit", &hudManagaer::objectHit)
        .field("menuScene", &hudManagaer::menuScene)
        .operation("mainMenu", &hudManagaer::mainMenu)
        .operation("PauseGame", &hudManagaer::PauseGame)
        .operation("UnPauseGame", &hudManagaer::UnPauseGame);
}

void hudManagaer::onCreate() {
    shouldDisplay = false;
    shouldStop = false;
    runtime().time().release(kClockHold);
    if (Entity* plane = pausePlane.get()) plane->setActive(false);
    const bool soundOn = read(runtime().service<SettingsStore>(), keys::soundEnabled) == 1;
    runtime().shared<hudManagaer>().soundEnable = soundOn;
    if (Audio* audio = runtime().findService<Audio>()) {
        audio->setMasterVolume(1.0f);
        audio->setPaused(!soundOn);
    }
}

void hudManagaer::onStart() {
    const glm::ivec2 screen = runtime().screenSize();
    if (screen.y <= 0) return;
    if (const std::optional<float> side = hudSideFor(static_cast<float>(screen.x) / static_cast<float>(screen.y))) {
        glm::vec3 at = transform().localPosition();
        at.x = *side;
        transform().setLocalPosition(at);
    }
}

void hudManagaer::onUpdate() {
    mainMenu();
    startRoutine(touchManager());
    const bool soundOn = runtime().shared<hudManagaer>().soundEnable;
    Entity* switchEntity = soundButton.get();
    MeshRenderer* picture = switchEntity ? switchEntity->getComponent<MeshRenderer>() : nullptr;
    const std::size_t shown = soundOn ? 0 : 1;
    // Set on every update, so a tap on the switch only has to flip the flag.
    if (picture && shown < soundBtnTextures.size()) picture->material().mainTexture = soundBtnTextures[shown];
    if (runtime().service<Input>().keyDown("escape")) togglePause();
    // While the sound is on, a paused battle is silent through the zero volume instead.
    if (Audio* audio = runtime().findService<Audio>()) audio->setPaused(!soundOn);
}

void hudManagaer::onLateUpdate() {
    if (!runtime().shared<MatchState>().GameIsFinished) return;
    // The place after the battle, but as far out as the screen puts the HUD.
    glm::vec3 at = kAfterBattle;
    const glm::ivec2 screen = runtime().screenSize();
    if (screen.y > 0)
        if (const std::optional<float> side = hudSideFor(static_cast<float>(screen.x) / static_cast<float>(screen.y)))
            at.x = std::max(at.x, *side);
    transform().setLocalPosition(at);
}

// Left from the pause page: the silence was the pause's, not the next scene's.
void hudManagaer::onDestroy() {
    if (currentPage != Page::PAUSE) return;
    if (Audio* audio = runtime().findService<Audio>()) audio->setMasterVolume(1.0f);
}

void hudManagaer::mainMenu() {
    if (Entity* holder = pauseHolder.get()) {
        glm::vec3 at = holder->transform().localPosition();
        at.y = shouldDisplay ? kHolderShown : kHolderHidden;
        holder->transform().setLocalPosition(at);
        // Switched as well as moved: while paused no physics step comes to carry a moved
        // button's collider along, but a button coming back into play is cast against at once.
        holder->setActive(shouldDisplay);
    }
    // togglePause reads this copy to learn which way to turn shouldDisplay.
    shouldStop = shouldDisplay;
}

bool hudManagaer::pauseOffered() const {
    return !runtime().time().isHeldApartFrom(kClockHold) && !nowLoading::changePending(runtime());
}

void hudManagaer::togglePause() {
    if (!pauseOffered()) return;
    if (currentPage == Page::PAUSE)
        UnPauseGame();
    else
        PauseGame();
    shouldDisplay = !shouldStop;
}

void hudManagaer::PauseGame() {
    runtime().time().hold(kClockHold, kPausedTimeScale);
    if (Audio* audio = runtime().findService<Audio>()) {
        audio->setPaused(true);
        audio->setMasterVolume(0.0f);
    }
    if (Entity* plane = pausePlane.get()) plane->setActive(true);
    if (auto* ads = runtime().findService<Advertising>()) ads->showFullScreen();
    currentPage = Page::PAUSE;
}

void hudManagaer::UnPauseGame() {
    runtime().time().release(kClockHold);
    if (Audio* audio = runtime().findService<Audio>()) {
        audio->setPaused(false);
        audio->setMasterVolume(1.0f);
    }
    if (Entity* plane = pausePlane.get()) plane->setActive(false);
    currentPage = Page::PLAY;
}

void hudManagaer::touchRecolor(Entity& _obj) {
    if (auto* renderer = _obj.getComponent<MeshRenderer>()) renderer->material().color = Color{1.0f, 0.0f, 0.0f, 1.0f};
}

Routine hudManagaer::touchManager() {
    const std::optional<TapRay> tap = castTap(runtime(), TapEdge::Release);
    if (!tap) co_return;
    ray = tap->ray;
    hitInfo = tapHitOf(tap->hit);
    Entity* hit = hitInfo.entity.get();
    if (!hit) co_return;
    objectHit = hit;

    const std::string name = hit->name();
    if (name == "_sound") {
        bool& soundOn = runtime().shared<hudManagaer>().soundEnable;
        soundOn = !soundOn;
        write(runtime().service<SettingsStore>(), keys::soundEnabled, soundOn ? 1 : 0);
        co_return;
    }
    if (name == "_resume" || name == "pauseBtn") {
        togglePause();
        co_return;
    }
    if (name == "_replay" || name == "winReply" || name == "_menu" || name == "winMenu" || name == "_back") {
        touchRecolor(*hit);
        startRoutine(leave(name));
    }
}

// Behind the veil, on real time: a paused battle left from its pause page goes as fast as any.
Routine hudManagaer::leave(std::string button) {
    if (nowLoading::changePending(runtime())) co_return;
    co_await nowLoading::cover(runtime());
    if (auto* ads = runtime().findService<Advertising>()) ads->showFullScreen();
    SceneManager& scenes = runtime().scenes();
    if (button == "_replay" || button == "winReply") {
        scenes.reloadScene();
    } else if (button == "_back") {
        // Nothing in the game names a level to go back to yet; the menu stands in for it.
        const std::string previous = read(runtime().service<SettingsStore>(), keys::previousLevel);
        scenes.loadScene(previous.empty() ? menuScene : previous);
    } else {
        scenes.loadScene(menuScene);
    }
}

} // namespace tf
