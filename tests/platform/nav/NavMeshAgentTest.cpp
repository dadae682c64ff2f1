// Tests of the navigation agent: destinations, stops, resumes and stopping distance.
#include "NavTestScenes.h"

#include "platform/scene/TypeRegistry.h"

#include <gtest/gtest.h>

#include <limits>

namespace tf::test {
namespace {

// The crate covers -2 to 2 in x and z and stands on the ground from height 0 to 2. The straight
// line from start to goal runs through it, so a walk between them has to go round.
const glm::vec3 kCrateCenter(0.0f, 1.0f, 0.0f);
const glm::vec3 kCrateSize(4.0f, 2.0f, 4.0f);
const glm::vec3 kStart(-10.0f, 0.0f, 0.0f);
const glm::vec3 kGoal(10.0f, 0.0f, 0.0f);

// A field with the crate in the middle and one agent on the west side.
void loadCrossing(TestRuntime& t, const Json& agentFields = Json::object()) {
    t.loadInline(sceneOf({field(40.0f), crate("crate", kCrateCenter, kCrateSize), walker("walker", kStart, agentFields)}));
}

// Steps until the agent has arrived (or the frames run out); returns the frames it took.
int walkToArrival(TestRuntime& t, NavMeshAgent& agent, int maxFrames) {
    // A result equal to maxFrames can mean that the agent is still on its way, so callers check
    // its path or position afterwards.
    int frames = 0;
    while (agent.hasPath() && frames < maxFrames) {
        t.frames(1);
        ++frames;
    }
    return frames;
}

TEST(NavMeshAgent, WalksRoundTheCrateFacingAheadWithItsFeetOnTheGround) {
    TestRuntime t;
    loadCrossing(t);
    NavMeshAgent& agent = agentOn(t, "walker");
    agent.setDestination(kGoal);
    EXPECT_TRUE(agent.hasPath());

    float leastClearance = std::numeric_limits<float>::infinity();
    // Holds the smallest cosine between facing and velocity, where 1 means looking straight ahead.
    // Slow frames are left out below because a velocity near zero has no useful direction.
    float worstHeading = 1.0f;
    int frames = 0;
    for (; agent.hasPath() && frames < 900; ++frames) {
        t.frames(1);
        const glm::vec3 at = agent.transform().position();
        leastClearance = std::min(leastClearance, outsideBy(at, kCrateCenter, kCrateSize));
        EXPECT_NEAR(at.y, 0.0f, 0.02f);
        // After the first second the agent looks where it walks.
        if (frames > 60 && glm::length(flat(agent.velocity)) > 1.0f)
            worstHeading = std::min(worstHeading, glm::dot(glm::normalize(flat(agent.transform().forward())),
                                                           glm::normalize(flat(agent.velocity))));
    }
    EXPECT_FALSE(agent.hasPath());
    EXPECT_LT(glm::distance(agent.transform().position(), kGoal), 0.1f);
    EXPECT_EQ(agent.velocity, glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(agent.remainingDistance(), 0.0f);
    // Its centre keeps about a radius off the crate; its body never sinks into it much.
    EXPECT_GT(leastClearance, 0.4f);
    // The cosine of 20 degrees is about 0.94, so the agent may look at most about 20 degrees away
    // from its course.
    EXPECT_GT(worstHeading, std::cos(glm::radians(20.0f)));
    // About 21 m at 3.5 m/s, with time to speed up and slow down.
    EXPECT_GT(frames, 6 * 60);
    // 21 m at 3.5 m/s takes 6 s, or 360 frames, which is the lower limit; the upper one allows
    // 540. The loop's own limit of 900 lies well above, so a slow walk fails here instead of being
    // cut short.
    EXPECT_LT(frames, 9 * 60);
}

TEST(NavMeshAgent, KeepsItsFeetOnSlopingGround) {
    TestRuntime t;
    t.loadInline(sceneOf({ramp(30.0f, 20.0f), walker("walker", {-8.0f, -2.0f, 0.0f})}));
    const Entity& slope = t.entity("ramp");
    NavMeshAgent& agent = agentOn(t, "walker");
    agent.setDestination({8.0f, 0.0f, 2.0f});
    float worst = 0.0f;
    for (int frame = 0; frame < 600 && agent.hasPath(); ++frame) {
        t.frames(1);
        const glm::vec3 at = agent.transform().position();
        // Keeps the largest gap between the feet and the ramp at the same x and z, so one bad
        // frame anywhere on the walk is enough to fail.
        worst = std::max(worst, std::abs(at.y - surfaceHeight(slope, at.x, at.z)));
    }
    EXPECT_FALSE(agent.hasPath());
    // Compares x and z only, because the destination was given with height 0 and not with the
    // ramp's height at that spot.
    EXPECT_LT(glm::distance(flat(agent.transform().position()), glm::vec2(8.0f, 2.0f)), 0.1f);
    // With tan 20° at about 0.364 the limit comes to roughly 0.19.
    EXPECT_LT(worst, 0.1f + 0.25f * std::tan(glm::radians(20.0f))); // see GroundUpToTheMaximumSlopeIsWalkable
}

TEST(NavMeshAgent, StopsWithinItsStoppingDistance) {
    for (const float stopping : {0.0f, 1.0f, 4.0f}) {
        SCOPED_TRACE(stopping);
        TestRuntime t;
        loadCrossing(t, {{"stoppingDistance", stopping}});
        NavMeshAgent& agent = agentOn(t, "walker");
        agent.setDestination(kGoal);
        walkToArrival(t, agent, 900);
        ASSERT_FALSE(agent.hasPath());
        const float left = glm::distance(agent.transform().position(), kGoal);
        EXPECT_LE(left, stopping + 0.06f);
        // For a stopping distance of 4 the agent must rest between 3.7 and 4.06 from the goal. For
        // 0 this lower limit is negative and cannot fail.
        EXPECT_GT(left, stopping - 0.3f); // not well short of it either
        const glm::vec3 restingAt = agent.transform().position();
        // Half a second more shows that the agent really rests and does not creep on towards the
        // goal.
        t.frames(30);
        EXPECT_LT(glm::distance(agent.transform().position(), restingAt), 1e-3f);
    }
}

TEST(NavMeshAgent, ADestinationAlreadyWithinReachNeedsNoWalk) {
    TestRuntime t;
    loadCrossing(t, {{"stoppingDistance", 2.0f}});
    NavMeshAgent& agent = agentOn(t, "walker");
    t.frames(1);
    // 1.5 away is inside the stopping distance of 2, so hasPath must be false at once, before
    // another frame runs.
    agent.setDestination(kStart + glm::vec3(1.5f, 0.0f, 0.0f));
    EXPECT_FALSE(agent.hasPath());
    t.frames(30);
    EXPECT_LT(glm::distance(agent.transform().position(), kStart), 1e-3f);
}

TEST(NavMeshAgent, StopHaltsOnTheSpotAndResumeGoesOnToTheDestination) {
    TestRuntime t;
    loadCrossing(t);
    NavMeshAgent& agent = agentOn(t, "walker");
    agent.setDestination(kGoal);
    t.frames(90);
    const float leftBefore = agent.remainingDistance();
    EXPECT_GT(glm::length(agent.velocity), 2.0f);

    // Buttons and scripts stop and resume through the reflected operations.
    const TypeRegistry& registry = TypeRegistry::instance();
    // An empty string from call means success; an error text would be shown by the failed
    // assertion.
    ASSERT_EQ(registry.call(agent, "stop", {}), "");
    EXPECT_TRUE(agent.isStopped);
    t.frames(60); // brakes at its acceleration, then stands
    const glm::vec3 heldAt = agent.transform().position();
    t.frames(60);
    EXPECT_LT(glm::distance(agent.transform().position(), heldAt), 1e-3f);
    EXPECT_LT(glm::length(agent.velocity), 1e-3f);
    // Stopping keeps the path, so hasPath alone does not say that an agent is moving.
    EXPECT_TRUE(agent.hasPath());
    // The agent still covers some ground while braking, so less distance is left than before the
    // stop, though still well over 5.
    EXPECT_LT(agent.remainingDistance(), leftBefore);
    EXPECT_GT(agent.remainingDistance(), 5.0f);

    // A new destination while stopped is kept, and the agent stays put until resumed.
    agent.setDestination(kGoal + glm::vec3(0.0f, 0.0f, 5.0f));
    t.frames(30);
    EXPECT_LT(glm::distance(agent.transform().position(), heldAt), 1e-3f);

    ASSERT_EQ(registry.call(agent, "resume", {}), "");
    // Resuming must lead to the destination set during the stop, not to the one from before it.
    walkToArrival(t, agent, 900);
    EXPECT_FALSE(agent.hasPath());
    EXPECT_LT(glm::distance(agent.transform().position(), kGoal + glm::vec3(0.0f, 0.0f, 5.0f)), 0.1f);
}

TEST(NavMeshAgent, ATimeScaleOfZeroFreezesItMidStride) {
    TestRuntime t;
    loadCrossing(t);
    NavMeshAgent& agent = agentOn(t, "walker");
    agent.setDestination(kGoal);
    t.frames(60);
    const glm::vec3 at = agent.transform().position();
    const glm::vec3 velocity = agent.velocity;
    ASSERT_GT(glm::length(velocity), 1.0f);

    t->time().setTimeScale(0.0f);
    t.frames(60);
    // Compared exactly, since a step of zero time must not shift the position even by a rounding
    // error.
    EXPECT_EQ(agent.transform().position(), at);
    EXPECT_EQ(agent.velocity, velocity); // still the crowd's velocity, just not applied

    t->time().setTimeScale(1.0f);
    t.frames(1);
    // 0.03 in one frame of 1/60 s is about 1.8 m/s, so the agent goes on at its kept speed;
    // starting again from rest would not reach that so soon.
    EXPECT_GT(glm::distance(agent.transform().position(), at), 0.03f);
}

TEST(NavMeshAgent, LeavesTheCrowdWhileInactiveOrDestroyedAndComesBackWhenActive) {
    TestRuntime t;
    t.loadInline(sceneOf({field(40.0f), walker("a", {-5.0f, 0.0f, 0.0f}), walker("b", {5.0f, 0.0f, 0.0f})}));
    Navigation& navigation = navigationOf(t);
    // Crowd sizes are read after a frame has run, here and after each change below, so that the
    // change has taken effect.
    t.frames(1);
    EXPECT_EQ(navigation.crowdSize(), 2);

    NavMeshAgent& a = agentOn(t, "a");
    a.setDestination({-5.0f, 0.0f, 10.0f});
    t.frames(20);
    const glm::vec3 whenHidden = a.transform().position();
    t.entity("a").setActive(false);
    t.frames(30);
    EXPECT_EQ(navigation.crowdSize(), 1);
    EXPECT_EQ(a.transform().position(), whenHidden);

    t.entity("a").setActive(true);
    t.frames(1);
    EXPECT_EQ(navigation.crowdSize(), 2);
    // No new destination is given after reactivation; arriving shows that the one set before
    // hiding was kept.
    walkToArrival(t, a, 600);
    EXPECT_LT(glm::distance(a.transform().position(), glm::vec3(-5.0f, 0.0f, 10.0f)), 0.1f);

    t.entity("b").destroy();
    t.frames(2);
    EXPECT_EQ(navigation.crowdSize(), 1);
}

TEST(NavMeshAgent, WarpJumpsOntoTheMeshAndKeepsTheDestination) {
    TestRuntime t;
    loadCrossing(t);
    NavMeshAgent& agent = agentOn(t, "walker");
    agent.setDestination(kGoal);
    t.frames(30);

    EXPECT_TRUE(agent.warp({5.0f, 1.5f, 8.0f})); // a little above the ground
    // The warp aims 1.5 above the ground, and the agent must end up on the surface at the same x
    // and z.
    EXPECT_LT(glm::distance(agent.transform().position(), glm::vec3(5.0f, 0.0f, 8.0f)), 0.02f);
    EXPECT_TRUE(agent.hasPath());
    walkToArrival(t, agent, 600);
    EXPECT_LT(glm::distance(agent.transform().position(), kGoal), 0.1f);

    // Inside the crate is off the mesh, but its nearest walkable point is close enough.
    EXPECT_TRUE(agent.warp(kCrateCenter));
    // warp returns true here although the requested point itself cannot be stood on, so callers
    // should read the position back instead of assuming they got the one they asked for.
    EXPECT_GT(outsideBy(agent.transform().position(), kCrateCenter, kCrateSize), 0.4f);
    // Far above everything there is nothing to land on.
    EXPECT_FALSE(agent.warp({0.0f, 50.0f, 0.0f}));
}

TEST(NavMeshAgent, TheCrowdGrowsForAgentsSpawnedLater) {
    TestRuntime t;
    t.loadInline(sceneOf({field(60.0f)}));
    Navigation& navigation = navigationOf(t);
    // Read before any agent exists, so that the later comparison shows growth caused by the
    // spawned ones.
    const int firstCapacity = navigation.crowdCapacity();
    // These pointers are held while more entities are created, so the test relies on components
    // staying at their addresses.
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 150; ++i) {
        Entity& e = t->scene().createEntity("spawned");
        // Fills a grid of 15 by 10, spaced 2.5 apart: x runs from -20 to 15 and z from -20 to 2.5.
        // Agent 149 lands at column 14, row 9, which is (15, 2.5).
        e.transform().setPosition({-20.0f + static_cast<float>(i % 15) * 2.5f, 0.0f, -20.0f + static_cast<float>(i / 15) * 2.5f});
        NavMeshAgent& agent = e.addComponent<NavMeshAgent>();
        // All walk the same 10 units along +z, so the grid keeps its spacing and no paths cross.
        // At 3.5 m/s that takes about 3 s, well within the 300 frames below.
        agent.setDestination(e.transform().position() + glm::vec3(0.0f, 0.0f, 10.0f));
        agents.push_back(&agent);
    }
    t.frames(1);
    EXPECT_EQ(navigation.crowdSize(), 150);
    EXPECT_GT(navigation.crowdCapacity(), firstCapacity);
    t.frames(300);
    for (const NavMeshAgent* agent : agents) EXPECT_FALSE(agent->hasPath());
}

} // namespace
} // namespace tf::test
