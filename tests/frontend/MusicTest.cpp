// Tests of the music player, the scene music and the two button helpers.
#include "frontend/bgAudioManager.h"
#include "frontend/fixButtonPositionOnAllResolutions.h"
#include "frontend/musicPlayerAlwaysAlive.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <set>

namespace tf::test {
namespace {

const std::set<std::string> kTracks = {"music/calm_fields.ogg", "music/quiet_front.ogg", "music/long_watch.ogg",
                                       "music/open_road.ogg"};

// A menu scene with the shipped music spawner; loading it goes through the normal end-of-frame swap.
void visitMenu(TestRuntime& t, const std::string& name) {
    const Json menu = Json::parse(R"({"entities": [{"template": "templates/Music.json"}, {"name": "Panel"}]})");
    t->scenes().loadSceneFile(t.writeScene(menu, name));
    // The load above is only a request. One frame is needed to reach the swap at its end, and a
    // second to run the new scene.
    t.frames(2);
}

TEST(Music, VisitingMenusAgainKeepsTheOneMusicPlayer) {
    TestRuntime t;
    visitMenu(t, "menuA");
    ASSERT_EQ(t->scene().findAll("musicPlayerStatic").size(), 1u);
    // Held as a handle so that exists() can tell, after the scene changes below, whether this same
    // entity is still alive. A count of one alone would also pass if the player had been destroyed
    // and spawned anew.
    const EntityHandle player = t->scene().find("musicPlayerStatic");
    const AudioSource& source = *player->getComponent<AudioSource>();
    ASSERT_TRUE(source.isPlaying());
    EXPECT_TRUE(source.loop);
    EXPECT_TRUE(kTracks.contains(source.clip.path));
    const std::string track = source.clip.path;

    // The same scene again, then another one. Both bring the spawner template with them, yet the
    // count below has to stay at one.
    visitMenu(t, "menuA");
    visitMenu(t, "menuB");
    EXPECT_EQ(t->scenes().currentScene(), "menuB");
    EXPECT_EQ(t->scene().findAll("musicPlayerStatic").size(), 1u);
    EXPECT_TRUE(player.exists());
    EXPECT_TRUE(player->getComponent<AudioSource>()->isPlaying());
    EXPECT_EQ(player->getComponent<AudioSource>()->clip.path, track); // the music runs on
    EXPECT_TRUE(t->shared<musicPlayerAlwaysAlive>().initFirstInstance);
}

TEST(Music, ASwitchedOffSourceIsBackOnTheNextFrame) {
    TestRuntime t;
    visitMenu(t, "menu");
    AudioSource& source = *t->scene().find("musicPlayerStatic")->getComponent<AudioSource>();
    // Nothing in the test switches the source on again, so the checks below pass only if the
    // scene's own components do it.
    source.setEnabled(false);
    t.frames(2);
    EXPECT_TRUE(source.enabled());
    EXPECT_TRUE(source.isPlaying());
}

TEST(Music, EachSceneStartPicksOneTrackAtRandomAndLoopsIt) {
    TestRuntime t;
    std::set<std::string> picked;
    for (std::uint64_t seed = 0; seed < 16; ++seed) {
        t->cosmeticRandom().reseed(seed);
        t.loadInline(Json::parse(R"({"entities": [{"name": "Music", "components": [
            {"type": "AudioSource", "playOnAwake": false},
            {"type": "bgAudioManager", "bgMusicArray": ["music/calm_fields.ogg", "music/quiet_front.ogg",
                                                         "music/long_watch.ogg", "music/open_road.ogg"]}]}]})"));
        t.frames(1);
        const Entity& music = t.entity("Music");
        const AudioSource& source = *music.getComponent<AudioSource>();
        EXPECT_EQ(source.clip.path, music.getComponent<bgAudioManager>()->currentMusic.path);
        EXPECT_TRUE(source.loop);
        EXPECT_TRUE(source.isPlaying());
        picked.insert(source.clip.path);
    }
    EXPECT_EQ(picked, kTracks);
}

TEST(Music, AnEmptyTrackListPlaysNothing) {
    TestRuntime t;
    t.loadInline(Json::parse(R"({"entities": [{"name": "Music", "components": [
        {"type": "AudioSource", "playOnAwake": false}, {"type": "bgAudioManager"}]}]})"));
    t.frames(1);
    EXPECT_FALSE(t.entity("Music").getComponent<AudioSource>()->isPlaying());
}

TEST(ButtonAspectFix, ShiftsButtonsOutwardOnWideScreensAndInwardOnNarrowOnes) {
    struct Case {
        int width, height;
        float x, authored, expected;
    };
    // The shift is measured from a ratio of 1.67 and mirrored for negative x. At 3:2 that gives 5
    // + (1.5 - 1.67) * 3 = 4.49; at 1.6, in the same band, -2 + 0.21 = -1.79. An authored
    // positionFix counts only off the table: at 2.0 it gives 5 + 0.25 = 5.25, while at 1.667 the
    // authored 0.7 is ignored and x stays 5.
    const Case cases[] = {
        {1920, 1080, 5, 0, 5.3664f},    {1920, 1080, -5, 0, -5.3664f}, // 16:9
        {1024, 768, 5, 0, 3.2493f},     {1024, 768, -5, 0, -3.2493f},  // 4:3
        {1440, 960, 5, 0, 4.49f},                                      // 3:2
        {1000, 600, 5, 0.7f, 5.0f},                                    // 1.667: as designed
        {1600, 1000, -2, 0, -2 + (1.6f - 1.67f) * 3.0f * -1},         // 1.6 falls in the 3:2 band
        {2000, 1000, 5, 0.25f, 5.25f},  {1200, 1000, 5, 0, 5.0f},      // off the table
        {1280, 1000, 5, 0, 5.0f},                                      // 1.28: off the table too
    };
    for (const Case& c : cases) {
        TestRuntime t;
        // Set before the load, so the component meets this case's screen shape when it starts.
        t->setScreenSize({c.width, c.height});
        t.loadInline({{"entities",
                       {{{"name", "Button"},
                         {"transform", {{"position", {c.x, 2, 3}}}},
                         {"components", {{{"type", "fixButtonPositionOnAllResolutions"}, {"positionFix", c.authored}}}}}}}});
        t.frames(1);
        const glm::vec3 p = t.entity("Button").transform().localPosition();
        EXPECT_NEAR(p.x, c.expected, 1e-3f) << c.width << "x" << c.height << " at " << c.x;
        EXPECT_EQ(p.y, 2.0f);
        EXPECT_EQ(p.z, 3.0f);
        // initialPosition keeps the authored x, not the shifted one.
        EXPECT_EQ(t.entity("Button").getComponent<fixButtonPositionOnAllResolutions>()->initialPosition, c.x);
    }
}

TEST(ButtonStats, ThePanelShowsWhileThePointerRestsAndAPressPutsItAway) {
    TestRuntime t;
    t.loadInline(Json::parse(R"({"entities": [{"name": "Button", "components": [{"type": "buttonStats"}],
        "children": [{"name": "Stats"}]}]})"));
    t.frames(1);
    Entity& button = t.entity("Button");
    const Entity& stats = *button.findChild("Stats");
    EXPECT_FALSE(stats.activeSelf());
    struct Step {
        // A pointer to a Component member function, so the table can list the hooks as plain data
        // for runPointerEvent.
        void (Component::*hook)();
        bool shown;
    };
    const Step steps[] = {{&Component::onPointerEnter, true},
                          {&Component::onPointerDown, false},
                          {&Component::onPointerExit, false},
                          {&Component::onPointerEnter, true},
                          {&Component::onPointerExit, false}};
    // The steps share one button, and each starts from the state the last one left. Leaving after
    // a press keeps the panel hidden, and only a new enter shows it again.
    for (const Step& s : steps) {
        t->scene().runPointerEvent(button, s.hook);
        EXPECT_EQ(stats.activeSelf(), s.shown);
    }
}

} // namespace
} // namespace tf::test
