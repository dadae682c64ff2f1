// Tests of the back controls and the loading veil.
#include "frontend/backToButton.h"
#include "frontend/nowLoading.h"
#include "platform/core/Entity.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/render/MeshRenderer.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <fstream>

namespace tf::test {
namespace {

// From the next frame on.
void play(TestRuntime& t, Json events) {
    // Event frames are written relative to the call. With the count at 5, an event marked frame 0
    // plays in frame 6, the next one to run, so play() has to come before the t.frames() that
    // should see it.
    const long long next = t->time().frameCount() + 1;
    for (Json& e : events) e["frame"] = next + e["frame"].get<long long>();
    t->service<Input>().addSource(InputScript::parse(events, "test-input", t.rt()));
}

// A camera above two round pads: the back button and something else.
Json boardWithBackControl() {
    // The camera is 10 up and turned 90 degrees about x, so it looks straight down and a tap on
    // either pad casts a ray onto it.
    return Json::parse(R"({"entities": [
        {"name": "Cam", "tag": "MainCamera", "transform": {"position": [0, 10, 0], "rotation": [90, 0, 0]},
         "components": [{"type": "Camera"}]},
        {"name": "Back", "components": [{"type": "backToButton", "backTo": "title"}, {"type": "AudioSource"}]},
        {"name": "BackButton", "transform": {"position": [-2, 0, 0]},
         "components": [{"type": "BoxCollider", "size": [1, 0.2, 1]}]},
        {"name": "Other", "transform": {"position": [2, 0, 0]},
         "components": [{"type": "BoxCollider", "size": [1, 0.2, 1]}]}]})");
}

TEST(BackButton, ATapOnItGoesBackBehindTheVeil) {
    TestRuntime t;
    t.loadInline(boardWithBackControl(), "board");
    t.frames(1);
    play(t, Json::array({{{"frame", 0}, {"tap", {{"name", "BackButton"}}}}}));
    t.frames(29); // the veil is not yet up
    EXPECT_EQ(t->scenes().currentScene(), "board");
    t.frames(3);
    EXPECT_EQ(t->scenes().currentScene(), "title");
}

TEST(BackButton, ATapOnAnythingElseStays) {
    TestRuntime t;
    t.loadInline(boardWithBackControl(), "board");
    t.frames(1);
    // The second tap is due one frame after the first, so the hit looked at below is the one on
    // "Other".
    play(t, Json::array({{{"frame", 0}, {"tap", {{"name", "Other"}}}}, {{"frame", 1}, {"tap", {2, 2}}}}));
    t.frames(1);
    // The ray did find the other pad: it is the name that keeps the scene.
    EXPECT_EQ(t.entity("Back").getComponent<backToButton>()->hitInfo.entity.get(), &t.entity("Other"));
    t.frames(30);
    EXPECT_EQ(t->scenes().currentScene(), "board");
}

TEST(BackButton, EscapeGoesBackBehindTheVeilToo) {
    TestRuntime t;
    t.loadInline(boardWithBackControl(), "board");
    t.frames(1);
    play(t, Json::array({{{"frame", 0}, {"key", "escape"}}, {{"frame", 5}, {"key", "escape"}}}));
    t.frames(1);
    EXPECT_TRUE(t->shared<nowLoading>().canFade);
    EXPECT_EQ(t->scenes().currentScene(), "board");
    t.frames(31);
    EXPECT_EQ(t->scenes().currentScene(), "title");
}

// An assets folder with just a "menu" scene, for the castle menu's Escape.
struct MenuFolder {
    // The runtime reads its scenes from this folder, so a MenuFolder must be declared before the
    // TestRuntime and outlive it. Its menu has a "Veil" of its own, which veilAlpha() finds by the
    // same name after the change.
    ScratchDir dir;
    MenuFolder() {
        std::filesystem::create_directories(dir.path() / "scenes");
        std::ofstream(dir.path() / "scenes" / "menu.json") << R"({"entities": [{"name": "MenuRoot"},
            {"name": "Veil", "components": [{"type": "MeshRenderer", "mesh": "quad"}, {"type": "nowLoading"}]}]})";
    }
};

float veilAlpha(TestRuntime& t) { return t.entity("Veil").getComponent<MeshRenderer>()->drawnMaterial().color.a; }

TEST(LoadingVeil, FadesInWhileTheMenuChangeIsPendingAndTheNextSceneClearsIt) {
    MenuFolder folder;
    TestRuntime t(folder.dir.path().string());
    t.loadInline(Json::parse(R"({"entities": [
        {"name": "Escape", "components": [{"type": "BACKTOMENU"}, {"type": "AudioSource"}]},
        {"name": "Veil", "components": [{"type": "MeshRenderer", "mesh": "quad"}, {"type": "nowLoading"}]}]})"),
                 "battle");
    t.frames(1);
    EXPECT_EQ(veilAlpha(t), 0.0f);
    // At rest the veil is clear and parked below the board; the pending change lifts it to y 7.5.
    EXPECT_EQ(t.entity("Veil").transform().position(), glm::vec3(0, -3, 0));

    play(t, Json::array({{{"frame", 0}, {"key", "escape"}}}));
    t.frames(1); // the veil, later in the scene, sees the flag in the same frame
    EXPECT_TRUE(t->shared<nowLoading>().canFade);
    EXPECT_EQ(t.entity("Veil").transform().position(), glm::vec3(0, 7.5f, 0));
    // Alpha grows by 2/60 a frame, so it follows from the frame count: 15 frames give 30/60 = 0.5,
    // and 28 give 28/30, just short of opaque.
    EXPECT_NEAR(veilAlpha(t), 2.0f / 60.0f, 1e-4f);
    t.frames(14);
    EXPECT_NEAR(veilAlpha(t), 0.5f, 1e-3f);
    EXPECT_EQ(t->scenes().currentScene(), "battle");
    t.frames(13); // 28 frames after Escape: the change still waits
    EXPECT_EQ(t->scenes().currentScene(), "battle");
    EXPECT_NEAR(veilAlpha(t), 28.0f / 30.0f, 1e-3f);

    t.frames(3);
    // Asserted, because the checks after it read the menu's veil and mean nothing while the battle
    // is still loaded.
    ASSERT_EQ(t->scenes().currentScene(), "menu");
    // The shared flag outlives the old scene; the new veil gets one frame to clear it.
    t.frames(1);
    EXPECT_FALSE(t->shared<nowLoading>().canFade);
    EXPECT_EQ(veilAlpha(t), 0.0f);
}

TEST(LoadingVeil, StaysClearWithoutAPendingChange) {
    TestRuntime t;
    t.loadInline(Json::parse(R"({"entities": [
        {"name": "Veil", "components": [{"type": "MeshRenderer", "mesh": "quad"}, {"type": "nowLoading"}]}]})"));
    t.frames(60);
    EXPECT_EQ(veilAlpha(t), 0.0f);
    EXPECT_FALSE(t.entity("Veil").getComponent<nowLoading>()->fadeFlag);
}

} // namespace
} // namespace tf::test
