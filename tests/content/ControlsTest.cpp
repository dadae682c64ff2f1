// The how-to-play card, the pause, the leaves and the menus where they meet, played on the shipped
// scenes through taps, clicks and keys.
#include "battlefield/StoreKeys.h"
#include "battlefield/baseManager.h"
#include "battlefield/globalTouchManager.h"
#include "frontend/MenuInput.h"
#include "frontend/hudManagaer.h"
#include "frontend/nowLoading.h"
#include "frontend/winPlane.h"
#include "platform/audio/Audio.h"
#include "platform/core/Entity.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Overlay.h"
#include "platform/render/TextMesh.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/UserInterface.h"
#include "platform/render/WindowedRuntime.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

void openLevel(TestRuntime& t, const std::string& level) {
    t->scenes().loadNow(level, false);
    t.frames(2);
}

const hudManagaer& hudOf(TestRuntime& t) { return *t->scene().findObjectOfType<hudManagaer>(); }
std::string clock(TestRuntime& t) { return t.entity("ClockText").getComponent<TextMesh>()->text; }
SettingsStore& storeOf(TestRuntime& t) { return t->service<SettingsStore>(); }

// The first of the player's bases, and a tap on it as a finger would make.
baseManager& playerBase(TestRuntime& t) {
    for (baseManager* base : t->scene().findObjectsOfType<baseManager>())
        if (base->baseAlliance == baseSide::captured) return *base;
    throw std::runtime_error("no base of the player's");
}
void tapOn(TestRuntime& t, const Entity& entity) {
    const glm::vec2 at = *t->service<Input>().screenPointOf(entity);
    inputNow(t, {{"tap", {at.x, at.y}}});
}

// The page of the how-to-play card on show, by its button.
bool turnPage(TestRuntime& t) { return !pressNow(t, "Next").has_value(); }

float veilAlpha(TestRuntime& t) {
    return t->scene().findObjectOfType<nowLoading>()->getComponent<MeshRenderer>()->drawnMaterial().color.a;
}

TEST(ShippedControls, TheHowToPlayCardIsOnTopOfThePauseAndTheBoard) {
    TestRuntime t;
    openLevel(t, "conquest-One-01");
    const std::string heldAt = clock(t);
    // Escape under the card offers no pause, however often it is pressed.
    keyNow(t, "escape");
    keyNow(t, "escape");
    keyNow(t, "escape");
    EXPECT_EQ(hudOf(t).currentPage, hudManagaer::Page::PLAY);
    EXPECT_FALSE(t.entity("PausePlane").activeSelf());
    // A tap on a base through the card orders nothing.
    baseManager& base = playerBase(t);
    tapOn(t, base.entity());
    EXPECT_FALSE(base.isHalfSelected);
    EXPECT_FALSE(t->shared<globalTouchManager>().selectedBase);
    t.frames(1300 - static_cast<int>(t->time().frameCount()));
    EXPECT_EQ(clock(t), heldAt);
    EXPECT_FLOAT_EQ(t->time().timeScale(), 0.0f);

    int pages = 0;
    while (t->time().isHeldBy("how-to-play") && pages < 6) pages += turnPage(t);
    EXPECT_EQ(pages, 4);
    EXPECT_FLOAT_EQ(t->time().timeScale(), 1.0f);
    t.frames(60);
    EXPECT_NE(clock(t), heldAt);
    tapOn(t, base.entity());
    EXPECT_TRUE(base.isHalfSelected);
    keyNow(t, "escape");
    EXPECT_EQ(hudOf(t).currentPage, hudManagaer::Page::PAUSE);
    EXPECT_FLOAT_EQ(t->time().timeScale(), 0.001f);
}

TEST(ShippedControls, ThePausePageTakesTheTapsThatLandOnIt) {
    TestRuntime t;
    openLevel(t, "conquest-One-02");
    keyNow(t, "escape");
    baseManager& base = playerBase(t);
    tapOn(t, base.entity());
    EXPECT_FALSE(base.isHalfSelected);
    keyNow(t, "escape");
    tapOn(t, base.entity());
    EXPECT_TRUE(base.isHalfSelected);
}

TEST(ShippedControls, AMutedBattleLeftFromItsPausePageLeavesTheMenusRunningAndAsTheSwitchSays) {
    TestRuntime t;
    write(storeOf(t), keys::soundEnabled, 1);
    openLevel(t, "conquest-One-02");
    inputNow(t, {{"tap", {{"name", "_sound"}}}});
    ASSERT_EQ(read(storeOf(t), keys::soundEnabled), 0);
    keyNow(t, "escape");
    ASSERT_FLOAT_EQ(t->time().timeScale(), 0.001f);
    inputNow(t, {{"tap", {{"name", "_menu"}}}});
    throughTheVeil(t);
    ASSERT_EQ(t->scenes().currentScene(), "conquest-menu");
    const Audio& audio = t->service<Audio>();
    EXPECT_FLOAT_EQ(t->time().timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(audio.masterVolume(), 1.0f);
    EXPECT_TRUE(audio.paused()); // the switch is off

    EXPECT_EQ(pressNow(t, "TitleButton"), std::nullopt);
    throughTheVeil(t);
    ASSERT_EQ(t->scenes().currentScene(), "title");
    EXPECT_EQ(read(storeOf(t), keys::soundEnabled), 1);
    EXPECT_FALSE(audio.paused()); // and now it is on
}

TEST(ShippedControls, OnceAResultsButtonIsTappedThePauseIsNotOfferedAndTheLeaveTakesItsTime) {
    TestRuntime t;
    openLevel(t, "conquest-One-02");
    keyNow(t, "w");
    t.frames(75);
    inputNow(t, {{"tap", {{"name", "__backToMenu"}}}});
    ASSERT_TRUE(t->scene().findObjectOfType<winPlane>()->loadTapFlag);
    keyNow(t, "escape");
    EXPECT_EQ(hudOf(t).currentPage, hudManagaer::Page::PLAY);
    EXPECT_FLOAT_EQ(t->time().timeScale(), 1.0f);
    t.frames(84); // 1.45 s after the tap
    EXPECT_EQ(t->scenes().currentScene(), "conquest-One-02");
    t.frames(4);
    EXPECT_EQ(t->scenes().currentScene(), "conquest-levels");
}

TEST(ShippedControls, ADoubleClickOnAMenuButtonOpensOneMenu) {
    TestRuntime t;
    t->scenes().loadNow("title", false);
    t.frames(1);
    const glm::vec2 at = t->service<UserInterface>().rectOf(t.entity("ConquestButton"))->center();
    const long long now = t->time().frameCount();
    t->service<Input>().addSource(InputScript::parse(
        Json::array({{{"frame", now + 5}, {"click", {at.x, at.y}}}, {{"frame", now + 7}, {"click", {at.x, at.y}}}}),
        "double click", t.rt()));
    t.frames(90);
    EXPECT_EQ(t->scenes().currentScene(), "conquest-menu");
}

TEST(ShippedControls, APressBegunBeforeASceneChangeDoesNothingInTheNewScene) {
    // Where the next screen's button will be.
    glm::vec2 campaigns;
    {
        TestRuntime menu;
        menu->scenes().loadNow("conquest-menu", false);
        menu.frames(1);
        campaigns = menu->service<UserInterface>().rectOf(menu.entity("CampaignsButton"))->center();
    }
    TestRuntime t;
    t->scenes().loadNow("title", false);
    t.frames(1);
    ASSERT_EQ(pressNow(t, "ConquestButton"), std::nullopt);
    inputNow(t, {{"mouseDown", {campaigns.x, campaigns.y}}});
    throughTheVeil(t);
    ASSERT_EQ(t->scenes().currentScene(), "conquest-menu");
    inputNow(t, {{"mouseUp", {campaigns.x, campaigns.y}}});
    throughTheVeil(t);
    EXPECT_EQ(t->scenes().currentScene(), "conquest-menu");
}

TEST(ShippedControls, EveryMenuChangeFadesTheVeilIn) {
    struct Step {
        const char* from;
        const char* button;
        const char* to;
    };
    const Step steps[] = {{"title", "ConquestButton", "conquest-menu"},
                          {"conquest-menu", "CampaignsButton", "conquest-levels"},
                          {"conquest-menu", "TitleButton", "title"},
                          {"conquest-levels", "MenuButton", "conquest-menu"},
                          {"conquest-levels", "One_01", "conquest-One-01"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.button);
        TestRuntime t;
        t->scenes().loadNow(step.from, false);
        t.frames(1);
        ASSERT_EQ(pressNow(t, step.button), std::nullopt);
        float alpha = 0.0f;
        while (t->scenes().currentScene() == step.from && t->time().frameCount() < 100) {
            alpha = veilAlpha(t);
            t.frames(1);
        }
        EXPECT_EQ(t->scenes().currentScene(), step.to);
        EXPECT_GE(alpha, 0.95f);
    }
}

TEST(ShippedControls, TheVeilIsTheLastLayerOfTheFrame) {
    TestRuntime t;
    openLevel(t, "conquest-One-02");
    keyNow(t, "w");
    t.frames(75);
    inputNow(t, {{"tap", {{"name", "__reloadLevel"}}}});
    throughTheVeil(t);
    const std::vector<OverlayCommand>& layers = t->service<Overlay>().commands();
    ASSERT_FALSE(layers.empty());
    const std::vector<OverlayVertex>& last = layers.back().triangles;
    ASSERT_EQ(last.size(), 6u);
    EXPECT_EQ(last[0].position, glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(last[2].position, glm::vec2(t->screenSize()));
    EXPECT_FLOAT_EQ(last[0].color.a, 1.0f);
}

// In a window: once the veil is up, not a pixel of the results card or the HUD shows through.
TEST(ShippedControls, TheVeilCoversTheResultsCardAndTheHudOnScreen) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display to open a window on";
    BootOptions options;
    options.runtime.headless = false;
    options.runtime.assetsDir = TWOFRONTS_ASSETS_DIR;
    options.runtime.screenWidth = 320;
    options.runtime.screenHeight = 180;
    options.quiet = true;
    std::unique_ptr<Runtime> windowed;
    try {
        windowed = bootRuntime(options);
    } catch (const GraphicsError&) {
        GTEST_SKIP() << "no window";
    }
    Runtime& rt = *windowed;
    rt.scenes().loadNow("conquest-One-02", false);
    auto run = [&](Json event) {
        event["frame"] = rt.time().frameCount() + 1;
        rt.service<Input>().addSource(InputScript::parse(Json::array({event}), "test input", rt));
        for (int i = 0; i < 2; ++i) rt.runFrame(1.0f / 60.0f);
    };
    run({{"key", "w"}});
    for (int i = 0; i < 75; ++i) rt.runFrame(1.0f / 60.0f);
    run({{"tap", {{"name", "__reloadLevel"}}}});
    for (int i = 0; i < 31; ++i) rt.runFrame(1.0f / 60.0f);
    ASSERT_EQ(rt.scenes().currentScene(), "conquest-One-02");
    const Image shot = renderFrame(rt);
    ASSERT_EQ(shot.width, 320);
    const glm::ivec4 veil{0x1E, 0x22, 0x28, 255};
    int other = 0;
    for (int y = 0; y < shot.height; y += 4)
        for (int x = 0; x < shot.width; x += 4) {
            const glm::ivec4 p = pixelAt(shot, {x, y});
            if (std::abs(p.r - veil.r) > 2 || std::abs(p.g - veil.g) > 2 || std::abs(p.b - veil.b) > 2) ++other;
        }
    EXPECT_EQ(other, 0);
}

} // namespace
} // namespace tf::test
