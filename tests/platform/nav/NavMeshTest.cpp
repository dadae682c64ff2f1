// Tests of navigation mesh baking and route finding.
#include "NavTestScenes.h"

#include "platform/nav/NavGeometry.h"

#include <gtest/gtest.h>

#include <limits>

namespace tf::test {
namespace {

const glm::vec3 kCrateCenter(0.0f, 1.0f, 0.0f);
const glm::vec3 kCrateSize(4.0f, 2.0f, 4.0f);

// The smallest clearance from the crate along a polyline, sampled every few centimetres.
float clearanceAlong(const std::vector<glm::vec3>& corners) {
    float least = std::numeric_limits<float>::infinity();
    for (std::size_t i = 1; i < corners.size(); ++i)
        for (float s = 0.0f; s <= 1.0f; s += 0.01f)
            least = std::min(least, outsideBy(glm::mix(corners[i - 1], corners[i], s), kCrateCenter, kCrateSize));
    return least;
}

TEST(NavMesh, ClearanceAroundObstaclesFollowsTheAgentRadius) {
    struct Case {
        const char* label;
        Json settings; // extra NavigationSettings fields; null for none
        float radius;
    };
    const Case cases[] = {{"defaults", nullptr, 0.5f},
                          {"slim", {{"agentRadius", 0.3f}}, 0.3f},
                          {"broad", {{"agentRadius", 1.5f}}, 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<Json> entities{field(40.0f), crate("crate", kCrateCenter, kCrateSize)};
        if (!c.settings.is_null()) {
            Json settings = {{"type", "NavigationSettings"}};
            settings.update(c.settings);
            entities.push_back({{"name", "settings"}, {"components", Json::array({settings})}});
        }
        TestRuntime t;
        t.loadInline(sceneOf(entities));
        const Navigation& navigation = navigationOf(t);
        ASSERT_NE(navigation.mesh(), nullptr);

        // Open ground is on the mesh as it is, at the height of the field.
        const std::optional<glm::vec3> open = navigation.nearestPoint({10.0f, 0.3f, 10.0f});
        ASSERT_TRUE(open);
        EXPECT_LT(glm::distance(*open, glm::vec3(10.0f, 0.0f, 10.0f)), 0.05f);

        // From inside the crate and from beyond the field's rim the nearest point keeps at least
        // one radius off; the voxels may add up to two cells of 0.25 m (one cut by the rounding
        // of the radius, one by the rim's drop).
        const std::optional<glm::vec3> offCrate = navigation.nearestPoint({0.5f, 0.0f, 0.0f});
        ASSERT_TRUE(offCrate);
        EXPECT_GT(outsideBy(*offCrate, kCrateCenter, kCrateSize), c.radius - 0.05f);
        EXPECT_LT(outsideBy(*offCrate, kCrateCenter, kCrateSize), c.radius + 0.5f);
        const std::optional<glm::vec3> offRim = navigation.nearestPoint({21.0f, 0.0f, 5.0f});
        ASSERT_TRUE(offRim);
        EXPECT_GT(20.0f - offRim->x, c.radius - 0.05f);
        EXPECT_LT(20.0f - offRim->x, c.radius + 0.5f);
        EXPECT_NEAR(offRim->z, 5.0f, 0.05f);

        // The route from one side to the other bends round the crate at about that distance.
        const NavPath path = navigation.findPath({-10.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f});
        EXPECT_TRUE(path.complete);
        ASSERT_GE(path.corners.size(), 3u);
        EXPECT_LT(glm::distance(path.corners.front(), glm::vec3(-10.0f, 0.0f, 0.0f)), 0.05f);
        EXPECT_LT(glm::distance(path.corners.back(), glm::vec3(10.0f, 0.0f, 0.0f)), 0.05f);
        EXPECT_GT(clearanceAlong(path.corners), c.radius - 0.05f);
        EXPECT_GT(path.length(), 20.0f);
        EXPECT_LT(path.length(), 20.0f + 2.0f * (2.0f + c.radius));
    }
}

TEST(NavMesh, GroundUpToTheMaximumSlopeIsWalkable) {
    struct Case {
        float tilt;
        float maxSlope;
        bool walkable;
    };
    for (const Case& c : {Case{20.0f, 45.0f, true}, Case{40.0f, 45.0f, true}, Case{40.0f, 35.0f, false}}) {
        SCOPED_TRACE(testing::Message() << c.tilt << " degrees with a limit of " << c.maxSlope);
        TestRuntime t;
        t.loadInline(sceneOf({ramp(20.0f, c.tilt),
                              {{"name", "settings"},
                               {"components", Json::array({{{"type", "NavigationSettings"}, {"maxSlope", c.maxSlope}}})}}}));
        const Navigation& navigation = navigationOf(t);
        ASSERT_EQ(navigation.mesh() != nullptr, c.walkable);
        if (!c.walkable) continue;
        // Voxel tops stand for the highest point of their cell, and outline corners for the
        // highest cell they touch: on a slope the mesh may sit up to a cell's rise (plus a cell
        // height of rounding) above the ground.
        const float tolerance = 0.1f + 0.25f * std::tan(glm::radians(c.tilt));
        for (const float x : {-3.0f, 0.0f, 3.0f}) {
            const float ground = surfaceHeight(t.entity("ramp"), x, 1.0f);
            const std::optional<glm::vec3> onMesh = navigation.nearestPoint({x, ground + 0.5f, 1.0f});
            ASSERT_TRUE(onMesh);
            EXPECT_NEAR(onMesh->y, ground, tolerance);
            EXPECT_NEAR(onMesh->x, x, 0.01f);
        }
    }
}

TEST(NavMesh, OnlyStaticSolidCollidersOnActiveEntitiesShapeTheMesh) {
    struct Case {
        const char* label;
        Json crateEntity;
        bool cut;
    };
    Json trigger = crate("crate", kCrateCenter, kCrateSize);
    trigger["components"][0]["isTrigger"] = true;
    Json inactive = crate("crate", kCrateCenter, kCrateSize);
    inactive["active"] = false;
    Json plain = crate("crate", kCrateCenter, kCrateSize);
    plain["components"][0]["obstacle"] = false;
    Json moving = crate("crate", kCrateCenter, kCrateSize);
    moving["components"].push_back({{"type", "Rigidbody"}});
    const Case cases[] = {{"obstacle", crate("crate", kCrateCenter, kCrateSize), true},
                          {"trigger", trigger, false},
                          {"inactive", inactive, false},
                          {"neither walkable nor obstacle", plain, false},
                          {"moved by a rigid body", moving, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TestRuntime t;
        t.loadInline(sceneOf({field(40.0f), c.crateEntity}));
        const std::optional<glm::vec3> centre = navigationOf(t).nearestPoint({0.0f, 0.0f, 0.0f}, 0.2f);
        EXPECT_EQ(centre.has_value(), !c.cut);
    }
}

TEST(NavMesh, AWallThinnerThanACellStillBlocks) {
    TestRuntime t;
    t.loadInline(sceneOf({field(40.0f), crate("wall", {0.0f, 1.0f, 0.0f}, {0.05f, 2.0f, 20.0f})}));
    const NavPath path = navigationOf(t).findPath({-5.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f});
    EXPECT_TRUE(path.complete);
    // Round one end of the wall: at least the two legs of the triangle out to z = 10.
    EXPECT_GT(path.length(), 2.0f * std::sqrt(5.0f * 5.0f + 10.0f * 10.0f));
    for (const glm::vec3& corner : path.corners)
        if (std::abs(corner.x) < 0.5f) {
            EXPECT_GT(std::abs(corner.z), 10.0f);
        }
}

TEST(NavMesh, AGoalOutOfReachGivesARouteThatEndsNearestToIt) {
    Json island = field(10.0f);
    island["name"] = "island";
    island["transform"] = {{"position", {40.0f, 0.0f, 0.0f}}};
    TestRuntime t;
    t.loadInline(sceneOf({field(40.0f), island}));
    const Navigation& navigation = navigationOf(t);

    const NavPath partial = navigation.findPath({0.0f, 0.0f, 0.0f}, {40.0f, 0.0f, 0.0f});
    EXPECT_FALSE(partial.complete);
    ASSERT_FALSE(partial.corners.empty());
    EXPECT_NEAR(partial.corners.back().x, 20.0f, 0.8f); // the near rim of the field

    // Far from any mesh there is neither a point nor a route.
    EXPECT_FALSE(navigation.nearestPoint({0.0f, 30.0f, 0.0f}));
    EXPECT_TRUE(navigation.findPath({0.0f, 0.0f, 0.0f}, {0.0f, 30.0f, 0.0f}).corners.empty());
}

TEST(NavMesh, NoMeshWithoutGroundOrWithSettingsThatMakeNoSense) {
    struct Case {
        const char* label;
        std::vector<Json> entities;
        const char* logged; // an error line the bake leaves, or null
    };
    const Json badCells = {{"name", "settings"},
                           {"components", Json::array({{{"type", "NavigationSettings"}, {"cellSize", 0}}})}};
    const Case cases[] = {{"only an obstacle", {crate("crate", kCrateCenter, kCrateSize)}, nullptr},
                          {"no colliders", {walker("walker", {0.0f, 0.0f, 0.0f})}, nullptr},
                          {"cell size 0", {field(40.0f), badCells}, "cellSize and cellHeight must be above 0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TestRuntime t;
        t.loadInline(sceneOf(c.entities));
        const Navigation& navigation = navigationOf(t);
        EXPECT_EQ(navigation.mesh(), nullptr);
        EXPECT_FALSE(navigation.nearestPoint({0.0f, 0.0f, 0.0f}));
        EXPECT_TRUE(navigation.findPath({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}).corners.empty());
        if (c.logged) {
            EXPECT_TRUE(t->log().contains(c.logged));
        }
        t.frames(3); // agents without a mesh stand still rather than fail
    }
}

TEST(NavMesh, RebuildFollowsTheCollidersAsTheyStandNow) {
    TestRuntime t;
    t.loadInline(sceneOf({field(40.0f), crate("crate", kCrateCenter, kCrateSize)}));
    Navigation& navigation = navigationOf(t);
    EXPECT_FALSE(navigation.nearestPoint({0.0f, 0.0f, 0.0f}, 0.2f));

    t.entity("crate").setActive(false);
    EXPECT_FALSE(navigation.nearestPoint({0.0f, 0.0f, 0.0f}, 0.2f)); // the mesh waits for a rebuild
    navigation.rebuild();
    EXPECT_TRUE(navigation.nearestPoint({0.0f, 0.0f, 0.0f}, 0.2f));
    EXPECT_NEAR(navigation.findPath({-10.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}).length(), 20.0f, 0.01f);
}

TEST(NavMesh, LargeGroundIsBakedInTiles) {
    TestRuntime t;
    t.loadInline(sceneOf({field(200.0f)}));
    const NavMesh* mesh = navigationOf(t).mesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_GE(mesh->tileCount(), 36); // 200 m in tiles of 32 m: 7 by 7, less corner slivers at most
    // A route across every seam is straight.
    EXPECT_NEAR(navigationOf(t).findPath({-95.0f, 0.0f, -95.0f}, {95.0f, 0.0f, 95.0f}).length(),
                190.0f * std::sqrt(2.0f), 0.05f);
}

TEST(NavGeometry, ObstacleFootprintIsTheOutlineSeenFromAbove) {
    // A turned box: its eight corners give a four-cornered outline and the height range.
    std::vector<glm::vec3> corners;
    const glm::mat3 turn(glm::vec3(0.6f, 0.0f, 0.8f), glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(-0.8f, 0.0f, 0.6f));
    for (int i = 0; i < 8; ++i)
        corners.push_back(turn * glm::vec3(i & 1 ? 1.0f : -1.0f, i & 2 ? 3.0f : 0.5f, i & 4 ? 2.0f : -2.0f));
    const NavObstacle box = obstacleAround(corners);
    EXPECT_EQ(box.footprint.size(), 4u);
    EXPECT_FLOAT_EQ(box.bottom, 0.5f);
    EXPECT_FLOAT_EQ(box.top, 3.0f);
    float area = 0.0f; // shoelace; positive when counter-clockwise
    for (std::size_t i = 0; i < box.footprint.size(); ++i) {
        const glm::vec2 a = box.footprint[i];
        const glm::vec2 b = box.footprint[(i + 1) % box.footprint.size()];
        area += a.x * b.y - b.x * a.y;
    }
    EXPECT_NEAR(area * 0.5f, 2.0f * 4.0f, 1e-4f);

    // A wall without thickness is a segment, and widening makes it a strip one cell wide.
    const NavObstacle wall = obstacleAround({{0, 0, -5}, {0, 2, -5}, {0, 0, 5}, {0, 2, 5}, {0, 1, 0}});
    ASSERT_EQ(wall.footprint.size(), 2u);
    const std::vector<glm::vec2> strip = widenFootprint(wall.footprint, 0.125f);
    ASSERT_EQ(strip.size(), 4u);
    for (const glm::vec2& p : strip) {
        EXPECT_FLOAT_EQ(std::abs(p.x), 0.125f);
        EXPECT_FLOAT_EQ(std::abs(p.y), 5.125f);
    }
}

} // namespace
} // namespace tf::test
