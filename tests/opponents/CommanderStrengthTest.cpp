// Tests of how much the commanders send.
#include "opponents/Commanders.h"

#include "battlefield/baseManager.h"
#include "battlefield/troopMover.h"
#include "opponents/enemyMastermind.h"
#include "opponents/outlanderMastermind.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace tf::test {
namespace {

using Range = std::pair<float, float>;

// In the case names, q is the source garrison divided by the target's, rounded down: 9 against 2
// is q 4.
struct StrengthCase {
    const char* name;
    const char* commander;
    int source;
    const char* targetSide;
    int target;
    float targetDraw;
    std::vector<float> laterDraws; // after the wild-source draw and the target draw
    std::vector<Range> laterRanges;
    std::optional<int> sent;       // none: the commander waits
};

const char* ownSide(const std::string& commander) { return commander == "enemyMastermind" ? "enemy" : "outlander"; }

TEST(CommanderStrength, SendsByTheOddsOrWaits) {
    // Amounts are rounded down: three quarters of 10 is 7.5, so 7 go, while a drawn divisor gives
    // 10 / 1.5 = 6 or 10 / 2.5 = 4. The divisor comes from 1.3 to 1.5 at q 2 and 3, and from 1.5
    // to 2.5 at q 5. Against a stronger target, a draw of 0.29 attacks and 0.3 waits. The
    // outlanders draw no divisor.
    const StrengthCase cases[] = {
        // The enemy keeps a quarter back, except on a long shot.
        {"enemy, empty target", "enemyMastermind", 10, "captured", 0, 0.9f, {}, {}, 7},
        {"enemy, reinforcing", "enemyMastermind", 10, "enemy", 9, 0.9f, {}, {}, 7},
        {"enemy, q 5, small divisor", "enemyMastermind", 10, "neutral", 2, 0.0f, {1.5f}, {{1.5f, 2.5f}}, 6},
        {"enemy, q 5, large divisor", "enemyMastermind", 10, "neutral", 2, 0.0f, {2.5f}, {{1.5f, 2.5f}}, 4},
        {"enemy, q 2, small divisor", "enemyMastermind", 10, "captured", 4, 0.4f, {1.3f}, {{1.3f, 1.5f}}, 7},
        {"enemy, q 3, large divisor", "enemyMastermind", 10, "captured", 3, 0.4f, {1.5f}, {{1.3f, 1.5f}}, 6},
        {"enemy, q 1", "enemyMastermind", 10, "outlander", 10, 0.39f, {}, {}, 7},
        {"enemy, stronger target, lucky", "enemyMastermind", 10, "neutral", 11, 0.5f, {0.29f}, {{0.0f, 1.0f}}, 9},
        {"enemy, stronger target, waits", "enemyMastermind", 10, "neutral", 11, 0.5f, {0.3f}, {{0.0f, 1.0f}}, {}},
        {"enemy, nothing to send", "enemyMastermind", 0, "neutral", 0, 0.5f, {}, {}, 0},
        // The outlanders commit everything unless the odds are good.
        {"outlander, empty target", "outlanderMastermind", 10, "enemy", 0, 0.7f, {}, {}, 10},
        {"outlander, reinforcing", "outlanderMastermind", 10, "outlander", 5, 0.7f, {}, {}, 10},
        {"outlander, q 1", "outlanderMastermind", 10, "enemy", 10, 0.5f, {}, {}, 10},
        {"outlander, q 4", "outlanderMastermind", 9, "neutral", 2, 0.5f, {}, {}, 4},
        {"outlander, q 2", "outlanderMastermind", 10, "captured", 4, 0.49f, {}, {}, 7},
        {"outlander, stronger target, lucky", "outlanderMastermind", 10, "captured", 11, 0.1f, {0.29f}, {{0.0f, 1.0f}}, 10},
        {"outlander, stronger target, waits", "outlanderMastermind", 10, "captured", 11, 0.1f, {0.3f}, {{0.0f, 1.0f}}, {}},
    };
    for (const StrengthCase& c : cases) {
        SCOPED_TRACE(c.name);
        Battle b;
        b.load(Board()
                   .base({.node = 1, .side = ownSide(c.commander), .at = {-4, 0}, .garrison = c.source, .reach = {2},
                          .routes = {"Route1to2"}})
                   .base({.node = 2, .side = c.targetSide, .at = {4, 0}, .garrison = c.target})
                   .route({.from = 1, .to = 2, .points = {{0, 0}, {4, 0}}})
                   .extra(commanderOf(c.commander)));
        ScriptedDraws script;
        // 0.5 rules out a wild source. The target draw is made even for a neutral target, where
        // its value does not matter; for a hostile one it must name that side.
        script.real(0.5f).real(c.targetDraw);
        for (const float draw : c.laterDraws) script.real(draw);
        Commander& commander = *b.t.entity(std::string(c.commander) == "enemyMastermind" ? "Enemy" : "Outlanders")
                                    .getComponent<Commander>();
        commander.setDraws(script.draws());

        b.seconds(3.1); // one turn of either commander
        EXPECT_TRUE(script.allUsed());
        // The first two ranges belong to the wild-source and target draws, so both must have been
        // made for begin() + 2 to be valid.
        const std::vector<Range> later(script.realRanges().begin() + 2, script.realRanges().end());
        EXPECT_EQ(later, c.laterRanges);

        const std::vector<troopMover*> convoys = b.convoys();
        if (!c.sent) {
            EXPECT_TRUE(b.logged("I WANT TO WAIT ANOTHER TURN, for a better oppertunity ;)"));
            EXPECT_EQ(linesStartingWith(b, "Attack at ("), 0);
            EXPECT_TRUE(convoys.empty());
            EXPECT_EQ(b.base(1).baseCurrentPopulation, c.source);
            continue;
        }
        // The first number is matched as any decimal, the unit count exactly.
        EXPECT_TRUE(b.loggedMatching(R"(Attack at \([0-9]+\.[0-9]+\) with \()" + std::to_string(*c.sent) + R"(\) Unit)"));
        EXPECT_EQ(b.base(1).baseCurrentPopulation, c.source - *c.sent);
        // Sending 0 differs from waiting: the attack line is written, yet no convoy appears.
        if (*c.sent == 0) {
            EXPECT_TRUE(convoys.empty());
            continue;
        }
        ASSERT_EQ(convoys.size(), 1u);
        EXPECT_EQ(convoys[0]->troopPower, *c.sent);
        EXPECT_EQ(convoys[0]->destination.get(), &b.baseEntity(2));
    }
}

} // namespace
} // namespace tf::test
