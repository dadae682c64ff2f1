// Tests of the battlefield graph: nodes, reach lists and the route lookup.
#include "Board.h"

#include "battlefield/RouteLookup.h"
#include "battlefield/baseManager.h"
#include "battlefield/sceneGraph.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

TEST(BattlefieldGraph, NodeLookupTakesTheLastOfDuplicatesAndReachIgnoresRoutes) {
    Battle b;
    b.load(Board()
               .base({.node = 1, .at = {-6, 0}, .reach = {2, 3}})
               .base({.node = 2, .at = {0, 0}})
               .base({.node = 2, .at = {6, 0}, .garrison = 4})
               .base({.node = 4, .at = {0, 6}}));
    Runtime& rt = b.rt();
    const std::vector<Entity*> bases = rt.scene().findAllWithTag("Base");
    ASSERT_EQ(bases.size(), 4u);
    EXPECT_EQ(rt.shared<sceneGraph>().basesInTheScene.size(), 4u);

    EXPECT_EQ(sceneGraph::findObjectFromNodeID(rt, 2), bases[2]);
    EXPECT_EQ(sceneGraph::findObjectFromNodeID(rt, 1), bases[0]);
    EXPECT_EQ(sceneGraph::findObjectFromNodeID(rt, 9), nullptr);

    struct Case {
        int receiver;
        int sender;
        bool reachable;
    };
    // The numbers are positions in `bases`, not node numbers. Position 1 and position 2 both carry
    // node 2, so either is reachable from position 0. The last case turns the first around: base 2
    // lists nothing, so reach holds in one direction only.
    for (const Case& c : {Case{1, 0, true}, Case{2, 0, true}, Case{3, 0, false}, Case{0, 1, false}}) {
        SCOPED_TRACE(std::to_string(c.receiver) + " from " + std::to_string(c.sender));
        EXPECT_EQ(sceneGraph::checkPathBetweenBases(*bases[static_cast<std::size_t>(c.receiver)],
                                                    *bases[static_cast<std::size_t>(c.sender)]),
                  c.reachable);
    }
}

TEST(BattlefieldGraph, HighlightingMarksTheReachAndSkipsNodesThatNameNoBase) {
    Battle b;
    b.load(Board()
               .base({.node = 1, .at = {-6, 0}, .reach = {2, 7, 3}})
               .base({.node = 2, .at = {0, 0}})
               .base({.node = 3, .at = {6, 0}})
               .base({.node = 4, .at = {0, 6}}));
    // Node 7 sits between 2 and 3 in the list, so base 3 lights up only if the missing node is
    // logged and passed over rather than ending the loop.
    sceneGraph::highlightNeighbours(b.rt(), b.baseEntity(1));
    EXPECT_FALSE(b.base(1).isHighlighted);
    EXPECT_TRUE(b.base(2).isHighlighted);
    EXPECT_TRUE(b.base(3).isHighlighted);
    EXPECT_FALSE(b.base(4).isHighlighted);
    EXPECT_TRUE(b.logged("No base has node 7 in reach of " + b.baseEntity(1).name()));
}

TEST(BattlefieldGraph, RouteLookupTakesTheLastMatchingRouteOfTheSendersList) {
    Battle b;
    b.load(Board()
               .base({.node = 1, .at = {-6, 0}, .reach = {2}, .routes = {"Route1to2", "Route2to1", "Detour"}})
               .base({.node = 2, .at = {6, 0}})
               .base({.node = 3, .at = {0, 6}})
               .route({.from = 1, .to = 2, .points = {{0, 0}}})
               .route({.from = 2, .to = 1, .points = {{0, 1}}})
               .route({.from = 1, .to = 2, .points = {{0, -3}}, .name = "Detour"}));
    Scene& scene = b.rt().scene();
    Entity& one = b.baseEntity(1);
    Entity& two = b.baseEntity(2);
    // The receiver comes first and the sender second. "Route1to2" and "Detour" both lead from 1 to
    // 2, and the later entry wins.
    EXPECT_EQ(b.base(1).getPath(two, one).get(), scene.find("Detour"));
    // Routes are matched by their two ends, not by who lists them, so base 1's list also answers
    // for the way from 2 to 1.
    EXPECT_EQ(b.base(1).getPath(one, two).get(), scene.find("Route2to1"));
    EXPECT_FALSE(b.base(1).getPath(b.baseEntity(3), one));
    // Only the list handed in is searched: base 2 lists no routes of its own.
    EXPECT_FALSE(getPath(b.base(2).pathsToNodesInReach, one, two));
}

TEST(BattlefieldGraph, AnAerialBaseReachesEveryBaseWhoseNameDiffersFromItsOwn) {
    Battle b;
    b.load(Board()
               .base({.node = 1, .type = "aerial", .at = {-6, 0}, .reach = {99}})
               .base({.node = 2, .at = {0, 0}})
               .base({.node = 3, .at = {6, 0}})
               .base({.node = 4, .type = "aerial", .at = {0, 6}, .reach = {1}}));
    // Base 3 happens to draw the same name as the first air base.
    b.baseEntity(3).setName(b.baseEntity(1).name());
    b.frames(1);
    // The authored 99 is replaced, not extended, and base 3 is left out because its borrowed name
    // makes it look like base 1 itself.
    EXPECT_EQ(b.base(1).nodesInReach, (std::vector<int>{2, 4}));
    EXPECT_EQ(b.base(4).nodesInReach, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(b.base(2).nodesInReach, std::vector<int>{}); // ground bases keep what was authored
}

} // namespace
} // namespace tf::test
