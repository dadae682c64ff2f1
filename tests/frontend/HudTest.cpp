// Tests of the conquest HUD: the sound switch, pause and its page.
#include "ResultsFixture.h"

#include "battlefield/StoreKeys.h"
#include "frontend/MenuInput.h"
#include "frontend/hudManagaer.h"
#include "frontend/nowLoading.h"
#include "platform/ads/NoAdvertising.h"
#include "platform/audio/Audio.h"
#include "platform/core/Entity.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/SettingsStore.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

// A battle's HUD seen by a camera looking straight down: the sound switch, the pause button,
// the pause page and the two buttons left after the battle, each a flat box named as the HUD
// expects. The sound pictures come from the fixtures folder's textures.
class HudBoard {
public:
    // Building the runtime and loading the board are separate steps, so that a test can write to
    // the store or change the screen size in between.
    HudBoard() : t(kFrontendAssets) {}

    // The inline board takes the name of a scene, and the replay cases expect to land in a scene
    // of that name again.
    void load(const std::string& sceneName = "conquest-One-02") {
        auto box = [](const std::string& name, float x, float z) {
            return Json{{"name", name},
                        {"transform", {{"position", {x, 0, z}}, {"scale", {1, 0.01, 1}}}},
                        {"components", Json::array({{{"type", "MeshRenderer"}}, {{"type", "BoxCollider"}}})}};
        };
        // The page starts at y -5, out of the way; pausing lifts it to 4 and resuming puts it
        // back. Its four buttons move with it as children.
        Json holder = {{"name", "PauseHolder"},
                       {"transform", {{"position", {0, -5, 0}}}},
                       {"children", Json::array({box("_resume", -3, 0), box("_replay", -1, 0), box("_menu", 1, 0),
                                                 box("_back", 3, 0)})}};
        // The buttons sit at x -7.5 under a HUD at 7.5, which puts them in the middle of the view
        // before the HUD is shifted for the screen's shape. They differ in z, so that a tap meets
        // one box.
        Json hud = {{"name", "HUD"},
                    {"transform", {{"position", {7.5, 0, 0}}}},
                    {"components", Json::array({{{"type", "hudManagaer"},
                                                 {"soundButton", "HUD/_sound"},
                                                 {"soundBtnTextures", {"textures/on.png", "textures/off.png"}},
                                                 {"pausePlane", "HUD/PausePlane"},
                                                 {"pauseHolder", "HUD/PauseHolder"},
                                                 {"menuScene", "campaign-levels"}},
                                                {{"type", "AudioSource"}, {"playOnAwake", false}}})},
                    {"children", Json::array({box("_sound", -7.5, 4), box("pauseBtn", -7.5, 2), box("winReply", -7.5, -2),
                                              box("winMenu", -7.5, -4), {{"name", "PausePlane"}}, holder})}};
        Json camera = {{"name", "Camera"},
                       {"tag", "MainCamera"},
                       {"transform", {{"position", {0, 30, 0}}, {"rotation", {90, 0, 0}}}},
                       {"components", Json::array({{{"type", "Camera"}, {"fieldOfView", 50}}})}};
        t.loadInline({{"entities", Json::array({camera, hud})}}, sceneName);
        // One frame, so that the HUD has run once before a test looks at it.
        frames(1);
    }

    Runtime& rt() { return t.rt(); }
    void frames(int count) { t.frames(count); }
    Entity& entity(const std::string& name) { return t.entity(name); }
    hudManagaer& hud() { return *entity("HUD").getComponent<hudManagaer>(); }
    SettingsStore& store() { return rt().service<SettingsStore>(); }
    // A running total of the requests for full-screen adverts. Tests compare it with a value taken
    // earlier, never with a fixed number. The cast throws if another advertising service is in
    // place.
    int adverts() { return dynamic_cast<const NoAdvertising&>(rt().service<Advertising>()).fullScreenRequests(); }

    void input(Json event) {
        // The event is stamped with the number of the frame that the last line of this function
        // runs.
        event["frame"] = rt().time().frameCount() + 1;
        rt().service<Input>().addSource(InputScript::parse(Json::array({event}), "test input", rt()));
        frames(1);
    }
    void tap(const std::string& name) { input({{"tap", {{"name", name}}}}); }
    void escape() { input({{"key", "escape"}}); }

    std::string soundPicture() {
        return entity("_sound").getComponent<MeshRenderer>()->drawnMaterial().mainTexture.path;
    }

    TestRuntime t;
};

TEST(Hud, SoundFollowsTheStoredSwitch) {
    for (const bool stored : {false, true}) {
        HudBoard b;
        // The first round stores nothing and expects silence, so a missing setting means the sound
        // is off.
        if (stored) write(b.store(), keys::soundEnabled, 1);
        b.load();
        EXPECT_EQ(b.rt().shared<hudManagaer>().soundEnable, stored);
        EXPECT_EQ(b.soundPicture(), stored ? "textures/on.png" : "textures/off.png");
        EXPECT_EQ(b.rt().service<Audio>().paused(), !stored);
    }
}

TEST(Hud, TheSoundButtonFlipsAndStoresTheSwitch) {
    HudBoard b;
    write(b.store(), keys::soundEnabled, 1);
    b.load();
    b.tap("_sound");
    EXPECT_EQ(read(b.store(), keys::soundEnabled), 0);
    // The store changes in the frame of the tap; the picture and the audio pause are given one
    // more frame to follow.
    b.frames(1);
    EXPECT_EQ(b.soundPicture(), "textures/off.png");
    EXPECT_TRUE(b.rt().service<Audio>().paused());
    b.tap("_sound");
    EXPECT_EQ(read(b.store(), keys::soundEnabled), 1);
    b.frames(1);
    EXPECT_FALSE(b.rt().service<Audio>().paused());
}

TEST(Hud, EscapePausesAtAThousandthAndResumes) {
    HudBoard b;
    write(b.store(), keys::soundEnabled, 1);
    b.load();
    // Taken before Escape, so that the pause accounts for exactly one request. The same sum at the
    // end of the test shows that resuming asks for none.
    const int adverts = b.adverts();
    b.escape();
    EXPECT_FLOAT_EQ(b.rt().time().timeScale(), 0.001f);
    EXPECT_EQ(b.hud().currentPage, hudManagaer::Page::PAUSE);
    EXPECT_TRUE(b.entity("PausePlane").activeSelf());
    EXPECT_FLOAT_EQ(b.rt().service<Audio>().masterVolume(), 0.0f);
    EXPECT_EQ(b.adverts(), adverts + 1);
    // The page flips in the frame of the key press; the holder is looked at one frame later.
    b.frames(1);
    EXPECT_FLOAT_EQ(b.entity("PauseHolder").transform().localPosition().y, 4.0f);
    EXPECT_TRUE(b.entity("PauseHolder").activeSelf());
    // With the sound on, the pause is silent through the volume, not through the audio pause.
    EXPECT_FALSE(b.rt().service<Audio>().paused());

    b.escape();
    EXPECT_FLOAT_EQ(b.rt().time().timeScale(), 1.0f);
    EXPECT_EQ(b.hud().currentPage, hudManagaer::Page::PLAY);
    EXPECT_FALSE(b.entity("PausePlane").activeSelf());
    EXPECT_FLOAT_EQ(b.rt().service<Audio>().masterVolume(), 1.0f);
    b.frames(1);
    EXPECT_FLOAT_EQ(b.entity("PauseHolder").transform().localPosition().y, -5.0f);
    EXPECT_EQ(b.adverts(), adverts + 1);
}

TEST(Hud, ThePauseButtonAndResumeButtonToggleThePause) {
    HudBoard b;
    b.load();
    b.tap("pauseBtn");
    EXPECT_EQ(b.hud().currentPage, hudManagaer::Page::PAUSE);
    b.frames(2);
    // The page's buttons came into view while time all but stands still: they must be tappable.
    b.tap("_resume");
    EXPECT_EQ(b.hud().currentPage, hudManagaer::Page::PLAY);
    EXPECT_FLOAT_EQ(b.rt().time().timeScale(), 1.0f);
}

struct LeaveCase {
    const char* button;
    bool onPausePage;
    const char* previousLevel; // stored "previousLevel"
    const char* scene;         // where the tap leads
};

TEST(Hud, LeavingButtonsAreToldApartByName) {
    const LeaveCase cases[] = {
        {"winReply", false, "", "conquest-One-02"},
        {"winMenu", false, "", "campaign-levels"},
        {"_replay", true, "", "conquest-One-02"},
        {"_menu", true, "", "campaign-levels"},
        {"_back", true, "", "campaign-levels"},
        {"_back", true, "previous-level", "previous-level"},
    };
    for (const LeaveCase& c : cases) {
        HudBoard b;
        if (*c.previousLevel) write(b.store(), keys::previousLevel, std::string(c.previousLevel));
        b.load();
        if (c.onPausePage) {
            b.escape();
            b.frames(1);
        }
        const int adverts = b.adverts();
        b.tap(c.button);
        EXPECT_EQ(b.entity(c.button).getComponent<MeshRenderer>()->drawnMaterial().color, (Color{1, 0, 0, 1})) << c.button;
        throughTheVeil(b.t);
        EXPECT_EQ(b.adverts(), adverts + 1) << c.button;
        EXPECT_EQ(b.rt().scenes().currentScene(), c.scene) << c.button;
        // A reloaded level starts over, its buttons in their own colours again.
        const bool reloaded = std::string(c.scene) == "conquest-One-02";
        EXPECT_TRUE(!reloaded || !b.entity(c.button).getComponent<MeshRenderer>()->hasOwnMaterial()) << c.button;
    }
}

TEST(Hud, LeavingWaitsForTheVeilOnRealTimePausedOrNot) {
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused" : "playing");
        HudBoard b;
        b.load();
        if (paused) {
            b.escape();
            b.frames(1);
        }
        b.tap(paused ? "_menu" : "winMenu");
        EXPECT_TRUE(b.rt().shared<nowLoading>().canFade);
        b.frames(27); // 0.47 s after the tap
        EXPECT_EQ(b.rt().scenes().currentScene(), "conquest-One-02");
        b.frames(4);
        EXPECT_EQ(b.rt().scenes().currentScene(), "campaign-levels");
        // Whatever the battle held, the next scene's clock runs.
        EXPECT_FLOAT_EQ(b.rt().time().timeScale(), 1.0f);
    }
}

TEST(Hud, OnceALeaveIsChosenThePauseIsNotOffered) {
    HudBoard b;
    b.load();
    b.tap("winReply");
    b.escape();
    b.tap("pauseBtn");
    EXPECT_EQ(b.hud().currentPage, hudManagaer::Page::PLAY);
    EXPECT_FLOAT_EQ(b.rt().time().timeScale(), 1.0f);
    EXPECT_FALSE(b.entity("PausePlane").activeSelf());
}

TEST(Hud, ThePauseIsNotOfferedWhileSomethingElseHoldsTheGameStill) {
    HudBoard b;
    b.load();
    b.rt().time().hold("how-to-play", 0.0f);
    b.escape();
    b.tap("pauseBtn");
    EXPECT_EQ(b.hud().currentPage, hudManagaer::Page::PLAY);
    EXPECT_FALSE(b.rt().time().isHeldBy(hudManagaer::kClockHold));
    b.rt().time().release("how-to-play");
    b.escape();
    EXPECT_EQ(b.hud().currentPage, hudManagaer::Page::PAUSE);
    EXPECT_FLOAT_EQ(b.rt().time().timeScale(), 0.001f);
}

TEST(Hud, AspectRatioPlacesTheHudSideways) {
    EXPECT_NEAR(*hudSideFor(16.0f / 9.0f), 9.2464f, 1e-3f);
    EXPECT_NEAR(*hudSideFor(1.5f), 8.37f, 1e-4f);
    EXPECT_NEAR(*hudSideFor(1.6f), 8.67f, 1e-4f);
    EXPECT_NEAR(*hudSideFor(1.65f), 8.88f, 1e-4f);
    EXPECT_FALSE(hudSideFor(4.0f / 3.0f));
    EXPECT_NEAR(*hudSideFor(2400.0f / 1080.0f), 10.7567f, 1e-3f); // wider screens keep to the edge

    HudBoard wide;
    wide.load();
    EXPECT_NEAR(wide.entity("HUD").transform().localPosition().x, 9.2464f, 1e-3f);
    HudBoard square;
    square.rt().setScreenSize({1024, 768});
    square.load();
    EXPECT_FLOAT_EQ(square.entity("HUD").transform().localPosition().x, 7.5f);
}

TEST(Hud, MovesToItsPlaceOnceTheBattleIsDecidedKeepingToTheScreensEdge) {
    const struct {
        glm::ivec2 screen;
        float x;
    } cases[] = {{{1024, 768}, 8.88f}, {{1280, 720}, 9.2464f}, {{2400, 1080}, 10.7567f}};
    for (const auto& c : cases) {
        HudBoard b;
        b.rt().setScreenSize(c.screen);
        b.load();
        b.rt().shared<gameManager>().GameIsFinished = true;
        b.frames(1);
        const glm::vec3 at = b.entity("HUD").transform().localPosition();
        EXPECT_NEAR(at.x, c.x, 1e-3f) << c.screen.x;
        EXPECT_EQ(glm::vec2(at.y, at.z), glm::vec2(0.0f, 5.14f));
    }
}

} // namespace
} // namespace tf::test
