// Tests of collider geometry.
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/core/MeshData.h"
#include "platform/scene/Assets.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

struct GeometryCase {
    const char* name;
    const char* entity; // one entity, with the collider as its first component
    std::size_t triangles; // 0: some
    glm::vec3 low;         // the corners of the soup's bounding box in world space
    glm::vec3 high;
    bool closed; // a solid whose every face looks away from the entity's position
};

// The boxes follow from scale, then rotation, then position. The first case is 1 x 2 x 4 scaled to
// 2 x 2 x 4; the quarter turn swaps x and z, giving half extents (2, 1, 1) about (1, 2, 3), hence
// (-1, 1, 2) to (3, 3, 4). The sphere takes its largest scale, 0.5 * 3 = 1.5, on every axis. The
// capsule's height of 3 includes its round ends, so it reaches 1.5 each way.
const GeometryCase kGeometry[] = {
    {"box turned a quarter and scaled", R"({"transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 1, 1]},
        "components": [{"type": "BoxCollider", "size": [1, 2, 4]}]})", 12, {-1, 1, 2}, {3, 3, 4}, true},
    {"sphere scaled up", R"({"transform": {"position": [0, 5, 0], "scale": [1, 3, 1]},
        "components": [{"type": "SphereCollider", "radius": 0.5}]})", 0, {-1.5f, 3.5f, -1.5f}, {1.5f, 6.5f, 1.5f}, true},
    {"capsule along x", R"({"components": [{"type": "CapsuleCollider", "radius": 0.5, "height": 3, "direction": 0}]})",
     0, {-1.5f, -0.5f, -0.5f}, {1.5f, 0.5f, 0.5f}, true},
    {"plane: its top face only", R"({"transform": {"position": [0, -1, 0]},
        "components": [{"type": "PlaneCollider", "size": [4, 6]}]})", 2, {-2, -1, -3}, {2, -1, 3}, false},
    {"inline mesh off centre", R"({"components": [{"type": "MeshCollider", "center": [0, 1, 0],
        "vertices": [[0, 0, 0], [1, 0, 0], [0, 0, 1], [0, 2, 0]], "triangles": [0, 1, 2, 0, 2, 3]}]})",
     2, {0, 1, 0}, {1, 3, 1}, false},
};

TEST(PhysicsColliderGeometry, WorldTrianglesCoverTheShapeAndFaceOutwards) {
    for (const GeometryCase& c : kGeometry) {
        SCOPED_TRACE(c.name);
        Json entity = Json::parse(c.entity);
        // The table leaves the name out; it is added here so that the entity can be looked up
        // after loading.
        entity["name"] = "solid";
        TestRuntime t;
        t.loadInline(Json{{"entities", {entity}}});
        const Entity& solid = t.entity("solid");
        const auto* collider = dynamic_cast<const Collider*>(solid.components().front().get());
        ASSERT_NE(collider, nullptr);

        std::vector<glm::vec3> soup;
        collider->appendWorldTriangles(soup);
        ASSERT_FALSE(soup.empty());
        ASSERT_EQ(soup.size() % 3, 0u);
        if (c.triangles) {
            EXPECT_EQ(soup.size() / 3, c.triangles);
        }
        glm::vec3 low = soup.front();
        glm::vec3 high = soup.front();
        for (const glm::vec3& p : soup) {
            low = glm::min(low, p);
            high = glm::max(high, p);
        }
        EXPECT_LT(glm::distance(low, c.low), 1e-4f);
        EXPECT_LT(glm::distance(high, c.high), 1e-4f);
        // The test below needs a volume around the entity's position. The plane passes through
        // that position, so its dot product would be 0 whichever way it faced.
        if (!c.closed) continue;
        const glm::vec3 middle = solid.transform().position();
        for (std::size_t i = 0; i < soup.size(); i += 3) {
            // The order of the corners sets the direction of this normal, so a triangle wound the
            // wrong way gives a negative dot product with the line from the middle to its
            // centroid.
            const glm::vec3 normal = glm::cross(soup[i + 1] - soup[i], soup[i + 2] - soup[i]);
            const glm::vec3 centroid = (soup[i] + soup[i + 1] + soup[i + 2]) / 3.0f;
            ASSERT_GT(glm::dot(normal, centroid - middle), 0.0f) << "triangle " << i / 3;
        }
    }
}

// The crate's body is kinematic, so having a Rigidbody at all is enough to make the collider
// non-static.
TEST(PhysicsColliderGeometry, StaticUnlessABodyMovesIt) {
    TestRuntime t;
    t.loadInline(Json::parse(R"({"entities": [
        {"name": "wall", "components": [{"type": "BoxCollider"}]},
        {"name": "crate", "components": [{"type": "BoxCollider"}, {"type": "Rigidbody", "isKinematic": true}]}]})"));
    EXPECT_TRUE(t.entity("wall").getComponent<Collider>()->isStatic());
    EXPECT_FALSE(t.entity("crate").getComponent<Collider>()->isStatic());
}

TEST(PhysicsColliderGeometry, ABrokenInlineMeshIsReportedAndStaysOutOfTheWorld) {
    // In turn: a count that is not a multiple of three, an index past the last of the three
    // vertices, and a negative index.
    for (const char* triangles : {"[0, 1]", "[0, 1, 3]", "[0, -1, 2]"}) {
        SCOPED_TRACE(triangles);
        TestRuntime t;
        t.loadInline(Json::parse(std::string(R"({"entities": [{"name": "sheet", "components": [{"type": "MeshCollider",
            "vertices": [[-1, -1, 0], [1, -1, 0], [0, 1, 0]], "triangles": )") + triangles + "}]}]}"));
        ASSERT_FALSE(t->log().lines().empty());
        EXPECT_NE(Log::format(t->log().lines().back()).find("MeshCollider on \"sheet\""), std::string::npos);
        // The ray runs through (0, 0, 0), inside the outline of the three vertices, so it would
        // hit if any usable triangle had been kept.
        EXPECT_FALSE(physicsOf(t.rt()).raycast({{0, 0, -5}, {0, 0, 1}}));
    }
}

TEST(PhysicsColliderGeometry, AMeshAssetWinsOverInlineLists) {
    TestRuntime t;
    // A stand-in loader: a square one unit across, two units in front of its origin.
    t->service<Assets>().addKind<MeshData>([](Assets&, const std::string&) {
        auto square = std::make_shared<MeshData>();
        square->positions = {{-1, -1, 2}, {1, -1, 2}, {1, 1, 2}, {-1, 1, 2}};
        square->indices = {0, 1, 2, 0, 2, 3};
        return square;
    });
    t.loadInline(Json::parse(R"({"entities": [{"name": "wall", "components": [{"type": "MeshCollider",
        "mesh": "square", "vertices": [[-1, -1, 5], [1, -1, 5], [0, 1, 5]], "triangles": [0, 1, 2]}]}]})"));
    const auto hit = physicsOf(t.rt()).raycast({{0, 0, -5}, {0, 0, 1}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->entity->name(), "wall");
    // From z = -5 the asset's square at z = 2 is 7 away; the inline triangle at z = 5 would have
    // given 10.
    EXPECT_NEAR(hit->distance, 7.0f, 1e-4f);
}

} // namespace
} // namespace tf::test
