// Tests of what a frame draws: culling, order and instances.
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/RenderSettings.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

const std::string kAssets = std::string(TWOFRONTS_FIXTURES_DIR) + "/render/assets";

// The components must arrive as an array, hence the extra braces callers put around even a single
// one; tests later index into it with [0].
Json entityWith(const std::string& name, glm::vec3 position, Json components) {
    return {{"name", name}, {"transform", {{"position", {position.x, position.y, position.z}}}}, {"components", components}};
}

Json renderer(const std::string& mesh, const std::string& material) {
    return {{"type", "MeshRenderer"}, {"mesh", mesh}, {"material", material}};
}

// A camera at the origin looking along +z, and whatever else the test adds.
struct QueueScene {
    TestRuntime t{kAssets};
    Json entities = Json::array({entityWith("camera", {0, 0, 0}, {{{"type", "Camera"}}})});

    RenderQueue build() {
        t.loadInline({{"entities", entities}});
        return rebuild();
    }
    // Skips the load, so the queue sees whatever the test changed on the live components since
    // build.
    RenderQueue rebuild() {
        RenderQueue queue;
        RenderQueueBuilder().build(t.rt(), *Camera::main(t.rt()), queue);
        return queue;
    }
};

std::size_t instancesIn(const std::vector<Batch>& batches) {
    std::size_t n = 0;
    for (const Batch& b : batches) n += b.instanceCount;
    return n;
}

TEST(RenderQueue, RenderersSharingMeshAndMaterialMakeOneBatchWhateverTheirColours) {
    QueueScene s;
    // Lays out 25 rows of 40, x from -20 to 19 and z from 30 to 54, all in front of the camera so
    // that culling takes none away.
    for (int i = 0; i < 1000; ++i)
        s.entities.push_back(entityWith("cube" + std::to_string(i), {static_cast<float>(i % 40) - 20.0f, 0.0f, 30.0f + static_cast<float>(i / 40)},
                                        {renderer("cube", "materials/red.json")}));
    RenderQueue queue = s.build();
    ASSERT_EQ(queue.opaque.size(), 1u);
    EXPECT_EQ(queue.opaque[0].instanceCount, 1000u);
    ASSERT_EQ(queue.casters.size(), 1u);
    EXPECT_EQ(queue.casters[0].instanceCount, 1000u);
    // Instances follow creation order inside the batch.
    EXPECT_EQ(glm::vec3(queue.instances[queue.opaque[0].firstInstance + 41].model[3]), glm::vec3(-19, 0, 31));

    // Own colours and sprite-sheet offsets travel per instance and keep the batch whole.
    Material& own = s.t.entity("cube7").getComponent<MeshRenderer>()->material();
    own.color = {0, 1, 0, 1};
    own.setTextureOffset("_MainTex", {0.5f, 0.0f});
    queue = s.rebuild();
    ASSERT_EQ(queue.opaque.size(), 1u);
    const InstanceData& seventh = queue.instances[queue.opaque[0].firstInstance + 7];
    EXPECT_EQ(seventh.color, glm::vec4(0, 1, 0, 1));
    // The offset sits in the first two parts and the scale, left at 1, in the last two.
    EXPECT_EQ(seventh.mainUv, glm::vec4(0.5f, 0.0f, 1.0f, 1.0f));
    // The next cube still shows the shared red, so writing through material() changed cube7 alone.
    EXPECT_EQ(queue.instances[queue.opaque[0].firstInstance + 8].color, glm::vec4(1, 0, 0, 1));

    // Another mesh or a switch that the shader needs splits it.
    s.t.entity("cube8").getComponent<MeshRenderer>()->material().unlit = true;
    s.t.entity("cube9").getComponent<MeshRenderer>()->mesh = {"sphere", s.t->service<Assets>().load<MeshData>("sphere")};
    queue = s.rebuild();
    // One batch holds the lit cubes, cube7 with its own colour among them; the unlit cube8 and the
    // sphere each need one of their own.
    EXPECT_EQ(queue.opaque.size(), 3u);
    EXPECT_EQ(instancesIn(queue.opaque), 1000u);
}

TEST(RenderQueue, CullsWhatTheCameraCannotSeeButKeepsItsShadow) {
    QueueScene s;
    s.entities.push_back(entityWith("ahead", {0, 0, 10}, {renderer("cube", "materials/red.json")}));
    s.entities.push_back(entityWith("behind", {0, 0, -10}, {renderer("cube", "materials/red.json")}));
    s.entities.push_back(entityWith("aside", {200, 0, 10}, {renderer("cube", "materials/red.json")}));
    Json hidden = entityWith("disabled", {0, 0, 12}, {renderer("cube", "materials/red.json")});
    // Disabled rather than out of view: it must be missing from the casters too, unlike the two
    // culled cubes.
    hidden["components"][0]["enabled"] = false;
    s.entities.push_back(hidden);
    const RenderQueue queue = s.build();
    EXPECT_EQ(instancesIn(queue.opaque), 1u);
    // The cubes ahead, behind and aside all cast, since a thing out of view can still throw a
    // shadow into it.
    EXPECT_EQ(instancesIn(queue.casters), 3u);
}

TEST(RenderQueue, ACameraLeavesOutTheRenderersAndLinesOfItsHiddenTags) {
    QueueScene s;
    s.entities[0]["components"][0]["hiddenTags"] = {"Unit", "Road"};
    for (const char* tag : {"Unit", "Ground", "Unit"}) {
        Json e = entityWith(tag, {0, 0, 10}, {renderer("cube", "materials/red.json")});
        e["tag"] = tag;
        s.entities.push_back(e);
    }
    Json road = entityWith("road", {0, 0, 0}, {{{"type", "LineRenderer"}, {"positions", {{0, 0, 5}, {1, 0, 9}}}}});
    road["tag"] = "Road";
    s.entities.push_back(road);
    RenderQueue queue = s.build();
    EXPECT_EQ(instancesIn(queue.opaque), 1u);
    EXPECT_EQ(instancesIn(queue.casters), 1u) << "nor do they shadow this camera's view";
    EXPECT_TRUE(queue.lines.empty());

    s.t.entity("camera").getComponent<Camera>()->hiddenTags.clear();
    queue = s.rebuild();
    EXPECT_EQ(instancesIn(queue.opaque), 3u);
    EXPECT_FALSE(queue.lines.empty());
}

TEST(RenderQueue, SeeThroughDrawsFarToNearAndCastsNoShadow) {
    QueueScene s;
    // Depths 5, 20, 10 are sorted in neither direction, so neither creation order nor its reverse
    // could pass for far to near.
    for (float z : {5.0f, 20.0f, 10.0f}) s.entities.push_back(entityWith("glass", {0, 0, z}, {renderer("cube", "materials/glass.json")}));
    s.entities.push_back(entityWith("solid", {0, 0, 15}, {renderer("cube", "materials/red.json")}));
    const RenderQueue queue = s.build();
    ASSERT_EQ(queue.transparent.size(), 1u); // neighbours with the same key stay together
    ASSERT_EQ(queue.transparent[0].instanceCount, 3u);
    std::vector<float> depths;
    for (std::size_t i = 0; i < 3; ++i) depths.push_back(queue.instances[queue.transparent[0].firstInstance + i].model[3].z);
    EXPECT_EQ(depths, (std::vector<float>{20.0f, 10.0f, 5.0f}));
    EXPECT_EQ(instancesIn(queue.casters), 1u);
}

TEST(RenderQueue, ALowerSortingLayerDrawsFirstWhateverTheDistance) {
    QueueScene s;
    Json ground = renderer("cube", "materials/glass.json");
    ground["sortingLayer"] = -1;
    s.entities.push_back(entityWith("near", {0, 0, 5}, {ground}));
    s.entities.push_back(entityWith("far", {0, 0, 20}, {renderer("cube", "materials/glass.json")}));
    s.entities.push_back(entityWith("middle", {0, 0, 10}, {renderer("cube", "materials/glass.json")}));
    const RenderQueue queue = s.build();
    ASSERT_EQ(instancesIn(queue.transparent), 3u);
    std::vector<float> depths;
    for (std::size_t i = 0; i < 3; ++i) depths.push_back(queue.instances[queue.transparent[0].firstInstance + i].model[3].z);
    EXPECT_EQ(depths, (std::vector<float>{5.0f, 20.0f, 10.0f}));
}

TEST(RenderQueue, BillboardsTurnToTheCamera) {
    QueueScene s;
    // Entity 0 is the camera QueueScene put there. Turning it matters: an unturned quad faces +z,
    // and its dot product with the camera's forward is then cos 20 * cos 30, about 0.81, well
    // below the 0.999 asked for. With the camera unturned both quads would seem to face it.
    s.entities[0]["transform"]["rotation"] = {20, 30, 0};
    Json sprite = entityWith("sprite", {0, 0, 10}, {renderer("quad", "materials/sheet.json")});
    sprite["components"][0]["billboard"] = true;
    sprite["transform"]["scale"] = {2, 2, 2};
    s.entities.push_back(sprite);
    s.entities.push_back(entityWith("flat", {0, 0, 10}, {renderer("quad", "materials/red.json")}));
    const RenderQueue queue = s.build();
    const glm::vec3 cameraForward = s.t.entity("camera").transform().forward();
    for (const Batch& b : queue.opaque) {
        const glm::mat4& model = queue.instances[b.firstInstance].model;
        const bool faces = glm::dot(glm::normalize(glm::vec3(model[2])), cameraForward) > 0.999f;
        EXPECT_EQ(faces, b.key.unlit) << "only the billboard (the unlit sheet) turns";
        if (b.key.unlit) {
            // Turning to the camera must not lose the entity's scale, so the x axis of the matrix
            // keeps length 2.
            EXPECT_NEAR(glm::length(glm::vec3(model[0])), 2.0f, 1e-5f);
        }
    }
}

TEST(RenderQueue, LightsPutTheShadowCasterFirstAndNearestLampsNext) {
    QueueScene s;
    s.entities.push_back(entityWith("fill", {0, 0, 0}, {{{"type", "Light"}, {"intensity", 0.5}}}));
    s.entities.push_back(entityWith("sun", {0, 0, 0}, {{{"type", "Light"}, {"shadows", true}, {"color", "#FFEEDD"}}}));
    // The lamps stand at z 50 down to 41, so the last one created is the nearest to the camera and
    // creation order would give the wrong answer.
    for (int i = 0; i < 10; ++i)
        s.entities.push_back(entityWith("lamp" + std::to_string(i), {0, 0, 50.0f - static_cast<float>(i)},
                                        {{{"type", "Light"}, {"lightType", "spot"}, {"spotAngle", 60}, {"range", 5}}}));
    const RenderQueue queue = s.build();
    ASSERT_EQ(queue.lights.size(), RenderQueue::kMaxLights);
    // The sun was added after the fill light, yet has to move to slot 0.
    EXPECT_TRUE(queue.firstLightCastsShadows);
    EXPECT_NEAR(queue.lights[0].color.g, 0xEE / 255.0f, 1e-6f);
    // The fill light comes second, its intensity of 0.5 already multiplied into its colour.
    EXPECT_NEAR(queue.lights[1].color.r, 0.5f, 1e-6f);
    EXPECT_EQ(queue.lights[2].position.z, 41.0f); // the nearest of the lamps
    // The scene gives the full cone angle of 60 degrees, while the queue holds the cosine of half
    // of it.
    EXPECT_NEAR(queue.lights[2].spotCosine, std::cos(glm::radians(30.0f)), 1e-6f);
    EXPECT_FALSE(queue.lights[2].directional);
}

} // namespace
} // namespace tf::test
