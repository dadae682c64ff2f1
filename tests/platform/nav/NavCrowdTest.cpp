// Tests of crowds of navigation agents.
#include "NavTestScenes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace tf::test {
namespace {

constexpr float kRadius = 0.5f;

// 200 agents in a block of 20 rows by 10 on the west side walk to a block on the east side.
// Each row heads for the mirrored row, so the north and south halves cut through each other in
// the middle. The goal block is spaced a little wider, so those still coming can pass between
// those already standing, and its front column is the farthest, so no one's goal lies in
// another's way.
struct Crossing {
    std::vector<NavMeshAgent*> agents;
    std::vector<glm::vec3> goals;
};

Crossing startCrossing(TestRuntime& t) {
    std::vector<Json> entities{field(80.0f)};
    std::vector<glm::vec3> goals;
    for (int row = 0; row < 20; ++row)
        for (int column = 0; column < 10; ++column) {
            const float r = static_cast<float>(row) - 9.5f;
            const float c = static_cast<float>(column);
            entities.push_back(walker("walker", {-8.0f - 2.5f * c, 0.0f, 2.5f * r}, {{"radius", kRadius}}));
            goals.emplace_back(32.0f - 3.0f * c, 0.0f, -3.0f * r);
        }
    t.loadInline(sceneOf(entities));
    Crossing crossing{t->scene().findObjectsOfType<NavMeshAgent>(), goals};
    for (std::size_t i = 0; i < crossing.agents.size(); ++i) crossing.agents[i]->setDestination(goals[i]);
    return crossing;
}

float closestPair(const std::vector<NavMeshAgent*>& agents) {
    float closest = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < agents.size(); ++i)
        for (std::size_t j = i + 1; j < agents.size(); ++j)
            closest = std::min(closest, glm::distance(flat(agents[i]->transform().position()),
                                                      flat(agents[j]->transform().position())));
    return closest;
}

// Touching agents stand two radii apart. The crowd settles contacts over a few iterations, so in
// a crush two may briefly squeeze a little closer; 1.5 radii, bodies overlapping by a quarter of
// their width, would show plainly on screen and must never happen.
TEST(NavCrowd, TwoHundredAgentsCrossAFieldWithoutOverlappingAndArrive) {
    TestRuntime t;
    const Crossing crossing = startCrossing(t);
    ASSERT_EQ(crossing.agents.size(), 200u);
    EXPECT_EQ(navigationOf(t).crowdSize(), 200);

    const auto walking = [&] {
        return std::any_of(crossing.agents.begin(), crossing.agents.end(), [](const NavMeshAgent* a) { return a->hasPath(); });
    };
    float closest = std::numeric_limits<float>::infinity();
    for (int frame = 0; walking() && frame < 60 * 60; ++frame) {
        t.frames(1);
        if (frame % 3 == 0) closest = std::min(closest, closestPair(crossing.agents));
    }
    EXPECT_GT(closest, 1.5f * kRadius);
    // Everyone got there; those standing may since have been nudged by others squeezing past.
    for (std::size_t i = 0; i < crossing.agents.size(); ++i) {
        EXPECT_FALSE(crossing.agents[i]->hasPath()) << "agent " << i;
        EXPECT_LT(glm::distance(crossing.agents[i]->transform().position(), crossing.goals[i]), 0.6f) << "agent " << i;
    }
}

TEST(NavCrowd, TheSameSceneWalksTheSameWayEveryRun) {
    const auto run = [] {
        TestRuntime t;
        const Crossing crossing = startCrossing(t);
        t.frames(300);
        std::vector<glm::vec3> positions;
        for (const NavMeshAgent* agent : crossing.agents) positions.push_back(agent->transform().position());
        return positions;
    };
    const std::vector<glm::vec3> first = run();
    const std::vector<glm::vec3> second = run();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << "agent " << i;
}

} // namespace
} // namespace tf::test
