// Tests of the bot's choice of sources and targets.
#include "opponents/AutoplayerStrategy.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

BaseView base(int id, baseSide side, int garrison, std::vector<int> reach = {}, baseType type = baseType::ground,
              int fortification = 1, int capacity = 100) {
    BaseView b;
    b.id = id;
    b.side = side;
    b.type = type;
    b.garrison = garrison;
    b.capacity = capacity;
    b.fortification = fortification;
    b.reach = std::move(reach);
    // Bases stand two units apart in order of their ids, so a higher id is further along x.
    b.at = {static_cast<float>(id) * 2.0f, 0.0f};
    return b;
}

TEST(AutoplayerStrategy, RemovedDefendersFollowTheAttackRule) {
    const BaseView fortified = base(1, baseSide::enemy, 10, {}, baseType::ground, 3);
    // Fortification divides the attackers: 30 / 3 = 10 defenders removed.
    EXPECT_FLOAT_EQ(defendersRemoved(troopType::ground, 30, fortified), 10.0f);
    EXPECT_FLOAT_EQ(defendersRemoved(troopType::aerial, 30, fortified), 5.0f); // planes on a ground base count half
}

TEST(AutoplayerStrategy, SendsHalfWhenHalfIsEnoughAndTheWholeOtherwise) {
    struct Case {
        int garrison;
        bool expectOrder;
        bool whole;
    };
    // The target holds 8. Twenty troops are enough, as half of 40 or as all of 20, but ten are
    // not, either as half of 20 or as all of 10. Beating the garrison by 2 is therefore too
    // little.
    for (const Case c : {Case{40, true, false}, Case{20, true, true}, Case{10, false, false}}) {
        const std::vector<BaseView> board{base(0, baseSide::captured, c.garrison, {1}), base(1, baseSide::neutral, 8, {0})};
        const std::optional<BotOrder> order = chooseOrder(board);
        ASSERT_EQ(order.has_value(), c.expectOrder) << c.garrison;
        if (!order) continue;
        EXPECT_EQ(order->from, 0);
        EXPECT_EQ(order->to, 1);
        EXPECT_EQ(order->whole, c.whole) << c.garrison;
    }
}

TEST(AutoplayerStrategy, GroundBasesNeedReachAndAerialOnesDoNot) {
    std::vector<BaseView> board{base(0, baseSide::captured, 50, {}), base(1, baseSide::neutral, 5, {})};
    // With both reach lists empty, the ground base has no target even though 50 troops face 5.
    EXPECT_FALSE(chooseOrder(board));
    board[0].type = baseType::aerial;
    board[1].type = baseType::aerial;
    const std::optional<BotOrder> order = chooseOrder(board);
    ASSERT_TRUE(order);
    EXPECT_EQ(order->to, 1);
}

TEST(AutoplayerStrategy, CountsConvoysOnTheirWayAndPoolsSeveralBases) {
    // Neither base alone takes the target, both together do: the bigger one goes first.
    std::vector<BaseView> board{base(0, baseSide::captured, 14, {2}), base(1, baseSide::captured, 12, {2}),
                                base(2, baseSide::enemy, 20, {0, 1})};
    // An order names a single source, so pooling 14 + 12 against 20 starts with base 0 alone. Base
    // 1 has to follow through a later call.
    std::optional<BotOrder> order = chooseOrder(board);
    ASSERT_TRUE(order);
    EXPECT_EQ(order->from, 0);
    EXPECT_TRUE(order->whole);
    // Once enough is on its way, nothing more is sent there.
    board[2].incoming = 30.0f;
    EXPECT_FALSE(chooseOrder(board));
}

TEST(AutoplayerStrategy, FullGarrisonsGatherWhenNothingCanBeTaken) {
    const std::vector<BaseView> board{base(0, baseSide::captured, 30, {1}, baseType::ground, 1, 30),
                                      base(1, baseSide::captured, 25, {0, 2}, baseType::ground, 1, 30),
                                      base(2, baseSide::enemy, 60, {1}, baseType::ground, 2, 60)};
    // Base 0 is full at 30 of 30 and reaches only its neighbour. It sends everyone although base 1
    // has just 5 places free, which brings the troops closer to the enemy.
    const std::optional<BotOrder> order = chooseOrder(board);
    ASSERT_TRUE(order);
    EXPECT_EQ(order->from, 0);
    EXPECT_EQ(order->to, 1);
    EXPECT_TRUE(order->whole);
}

} // namespace
} // namespace tf
