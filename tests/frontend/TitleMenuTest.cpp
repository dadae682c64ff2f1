// Tests of the title screen.
#include "frontend/MenuInput.h"
#include "battlefield/StoreKeys.h"
#include "platform/store/SettingsStore.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

TEST(TitleMenu, ConquestOpensItsMenuAndTheSoundIsOn) {
    TestRuntime t;
    t->scenes().loadNow("title", false);
    t.frames(1);
    clickNow(t, "ConquestButton");
    throughTheVeil(t);
    EXPECT_EQ(t->scenes().currentScene(), "conquest-menu");
    EXPECT_EQ(read(t->service<SettingsStore>(), keys::soundEnabled), 1);
    EXPECT_FALSE(t->scenes().exitRequested());
}

TEST(TitleMenu, QuitAsksTheApplicationToExit) {
    TestRuntime t;
    t->scenes().loadNow("title", false);
    EXPECT_EQ(pressNow(t, "QuitButton"), std::nullopt);
    EXPECT_TRUE(t->scenes().exitRequested());
    // Quitting only raises a request: the title is still the current scene, and the test can go on
    // reading the runtime.
    EXPECT_EQ(t->scenes().currentScene(), "title");
}

} // namespace
} // namespace tf::test
