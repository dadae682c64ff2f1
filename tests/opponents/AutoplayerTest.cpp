// Tests of the player-side bot playing through taps.
#include "../battlefield/Board.h"

#include "battlefield/baseManager.h"
#include "opponents/Autoplayer.h"
#include "platform/input/Input.h"
#include "opponents/DESTROY.h"
#include "platform/ui/widgets/UiButton.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

TEST(Autoplayer, TakesTheBoardThroughTapsAlone) {
    Battle b;
    b.load(Board()
               .base({.node = 1, .at = {-4, 0}, .garrison = 40, .reach = {2}, .routes = {Board::routeName(1, 2)}})
               .base({.node = 2, .side = "neutral", .at = {2, 0}, .garrison = 6, .reach = {1}, .routes = {Board::routeName(2, 1)}})
               .route({.from = 1, .to = 2, .points = {{-1, 0}, {2, 0}}})
               .route({.from = 2, .to = 1, .points = {{-1, 0}, {-4, 0}}}));
    auto bot = std::make_unique<Autoplayer>(b.rt());
    // Ownership of the bot moves to the input service below, so this reference is taken first to
    // read its order count later.
    const Autoplayer& player = *bot;
    b.rt().service<Input>().addSource(std::move(bot));
    b.seconds(12.0);
    EXPECT_EQ(b.base(2).baseAlliance, baseSide::captured);
    // Half of the 40 troops is plenty against 6, so a second order would mean the bot ignored its
    // convoy.
    EXPECT_EQ(player.ordersGiven(), 1);
    // The order went through the tap handler as a person's would.
    EXPECT_TRUE(b.loggedMatching("Tapped base name: .* - .*"));
    EXPECT_TRUE(b.logged("troops created"));
}

} // namespace
} // namespace tf::test
