// Tests of the conquest scene flow: title, menu, levels and back.
#include "frontend/MenuInput.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

std::string scene(TestRuntime& t) { return t->scenes().currentScene(); }

TEST(ConquestSceneFlow, FromTheTitleToALevel) {
    TestRuntime t;
    t->scenes().loadNow("title", false);
    EXPECT_EQ(pressNow(t, "ConquestButton"), std::nullopt);
    throughTheVeil(t);
    EXPECT_EQ(scene(t), "conquest-menu");
    EXPECT_EQ(pressNow(t, "CampaignsButton"), std::nullopt);
    throughTheVeil(t);
    EXPECT_EQ(scene(t), "conquest-levels");
    EXPECT_EQ(pressNow(t, "Endless"), std::nullopt);
    throughTheVeil(t);
    EXPECT_EQ(scene(t), "endless-01");
}

TEST(ConquestSceneFlow, ButtonsLeadBackToTheTitle) {
    TestRuntime t;
    t->scenes().loadNow("conquest-levels", false);
    EXPECT_EQ(pressNow(t, "MenuButton"), std::nullopt);
    throughTheVeil(t);
    EXPECT_EQ(scene(t), "conquest-menu");
    EXPECT_EQ(pressNow(t, "TitleButton"), std::nullopt);
    throughTheVeil(t);
    EXPECT_EQ(scene(t), "title");
}

TEST(ConquestSceneFlow, EscapeStepsBackOneMenuAtATime) {
    TestRuntime t;
    t->scenes().loadNow("conquest-levels", false);
    keyNow(t, "escape");
    throughTheVeil(t);
    EXPECT_EQ(scene(t), "conquest-menu");
    keyNow(t, "escape");
    throughTheVeil(t);
    EXPECT_EQ(scene(t), "title");
    keyNow(t, "escape");
    throughTheVeil(t);
    EXPECT_EQ(scene(t), "title");
    EXPECT_FALSE(t->scenes().exitRequested());
}

} // namespace
} // namespace tf::test
