#include "frontend/StoreKeys.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/store/SettingsStore.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

// Opens the title screen and presses one of its buttons the way a click would.
void pressOnTitle(TestRuntime& t, const std::string& button) {
    t->scenes().loadNow("title", false);
    t->service<Input>().addSource(InputScript::parse(
        Json::array({{{"frame", 2}, {"press", {{"name", button}}}}}), "title-script", t.rt()));
    t.frames(3);
}

TEST(TitleMenu, ConquestOpensTheFirstBoardAndTheSoundIsOn) {
    TestRuntime t;
    pressOnTitle(t, "ConquestButton");
    EXPECT_EQ(t->scenes().currentScene(), "conquest-One-01");
    EXPECT_EQ(read(t->service<SettingsStore>(), keys::soundEnabled), 1);
    EXPECT_FALSE(t->scenes().exitRequested());
}

TEST(TitleMenu, QuitAsksTheApplicationToExit) {
    TestRuntime t;
    pressOnTitle(t, "QuitButton");
    EXPECT_TRUE(t->scenes().exitRequested());
    EXPECT_EQ(t->scenes().currentScene(), "title");
}

} // namespace
} // namespace tf::test
