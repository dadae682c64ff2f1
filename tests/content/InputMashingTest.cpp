// Every shipped scene survives random taps, clicks, keys and wheel turns.
#include "content/BoardChecks.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <array>

namespace tf::test {
namespace {

// Random fingers, clicks, keys and wheel turns, several a second. Roaming, it reaches the whole
// screen and now and then presses escape; otherwise it keeps below the buttons along the top
// edge (pause, sound), so a board stays in play.
class Masher : public InputSource {
public:
    Masher(glm::vec2 screen, std::uint64_t seed, bool roams)
        : screen_(screen), top_(roams ? screen.y : screen.y * 0.8f), roams_(roams), random_(seed) {}

    void poll(Input& input) override {
        liftOrDrag(input);
        // Escape leaves a level for the menus; pressed now and then, so most time is spent in play.
        if (roams_ && random_.range(0, 1500) == 0) {
            keyHeld_ = "escape";
            input.pressKey(keyHeld_);
            return;
        }
        switch (random_.range(0, 12)) {
        case 0:
            input.moveMouse(anywhere());
            mouseHeld_ = random_.range(0, 2);
            input.pressMouse(mouseHeld_);
            break;
        case 1:
        case 2: {
            const int id = random_.range(0, 2); // now and then a second finger
            if (fingerDown_[id]) break;
            fingerDown_[id] = true;
            fingerAt_[id] = anywhere();
            input.touch(id, TouchPhase::Began, fingerAt_[id]);
            break;
        }
        case 3:
            keyHeld_ = kKeys[static_cast<std::size_t>(random_.range(0, static_cast<int>(kKeys.size())))];
            input.pressKey(keyHeld_);
            break;
        case 4:
            input.addScroll(random_.range(-1.0f, 1.0f));
            break;
        default:
            break; // a pause between moves
        }
    }

private:
    static constexpr std::array<const char*, 7> kKeys{"space", "return", "p", "a", "w", "left", "down"};

    glm::vec2 anywhere() { return {random_.range(0.0f, screen_.x), random_.range(0.0f, top_)}; }

    void liftOrDrag(Input& input) {
        if (mouseHeld_ >= 0) input.releaseMouse(mouseHeld_);
        mouseHeld_ = -1;
        if (!keyHeld_.empty()) input.releaseKey(keyHeld_);
        keyHeld_.clear();
        for (int id = 0; id < 2; ++id) {
            if (!fingerDown_[id]) continue;
            if (random_.range(0, 3) == 0) {
                fingerAt_[id] += glm::vec2(random_.range(-40.0f, 40.0f), random_.range(-40.0f, 40.0f));
                input.touch(id, TouchPhase::Moved, fingerAt_[id]);
            } else {
                fingerDown_[id] = false;
                input.touch(id, random_.range(0, 8) == 0 ? TouchPhase::Canceled : TouchPhase::Ended, fingerAt_[id]);
            }
        }
    }

    glm::vec2 screen_;
    float top_;
    bool roams_;
    Random random_;
    int mouseHeld_ = -1;
    std::string keyHeld_;
    bool fingerDown_[2] = {};
    glm::vec2 fingerAt_[2] = {};
};

class MashedScene : public ::testing::TestWithParam<std::string> {};

// Whatever the player does, on any screen and wherever it leads, the game goes on without a
// crash or an error line; the checked build of the tests also sees freed memory being read.
TEST_P(MashedScene, TakesAnyInputWithoutErrors) {
    constexpr int kFrames = 3000;
    for (const bool roams : {true, false}) {
        SCOPED_TRACE(roams ? "roaming" : "on the board");
        const std::uint64_t seed = roams ? 1 : 2;
        TestRuntime t(TWOFRONTS_ASSETS_DIR, seed);
        t->scenes().loadNow(GetParam(), false);
        t->service<Input>().addSource(std::make_unique<Masher>(glm::vec2(t->screenSize()), seed, roams));
        t.frames(kFrames);
        for (const Log::Line& line : t->log().lines())
            EXPECT_NE(line.level, Log::Level::Error) << line.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, MashedScene, ::testing::ValuesIn(shippedScenes()), sceneTestName);

} // namespace
} // namespace tf::test
