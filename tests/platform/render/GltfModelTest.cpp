// glTF models as entities: node tree, rest pose, renderers, materials, clips, broken files.
#include "platform/anim/Animation.h"
#include "platform/core/Entity.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

const std::string kModels = std::string(TWOFRONTS_FIXTURES_DIR) + "/models";

Json modelScene(const std::string& model) {
    return Json{{"entities", {{{"name", "unit"}, {"model", model}, {"transform", {{"position", {10, 0, 0}}}}}}}};
}

TEST(GltfModel, LoadsItsNodeTreeInTheRestPoseWithRenderersAndClips) {
    TestRuntime t(kModels);
    t.loadInline(modelScene("two_joints.gltf"));
    Entity& unit = t.entity("unit");
    struct Node {
        const char* path;
        glm::vec3 world;
        int skinned; // renderers on it
    };
    const Node nodes[] = {
        {"Root", {10, 1, 0}, 0},
        {"Root/Tip", {10, 2, 0}, 0},
        {"Root/Tip/Spawn", {10, 2.5f, 0}, 0},
        {"Body", {10, 0, 0}, 2},
    };
    for (const Node& n : nodes) {
        SCOPED_TRACE(n.path);
        Entity* node = unit.findChild(n.path);
        ASSERT_NE(node, nullptr);
        EXPECT_NEAR(glm::distance(node->transform().position(), n.world), 0.0f, 1e-5f);
        EXPECT_EQ(node->getComponents<SkinnedMeshRenderer>().size(), static_cast<std::size_t>(n.skinned));
    }
    EXPECT_EQ(unit.transform().childCount(), 2u);

    const auto renderers = unit.findChild("Body")->getComponents<SkinnedMeshRenderer>();
    ASSERT_EQ(renderers.size(), 2u);
    EXPECT_EQ(renderers[0]->modelRoot(), &unit);
    EXPECT_EQ(renderers[0]->skin()->joints, (std::vector<int>{0, 1}));
    // Mirrored into this game's space, the skin still maps each joint's rest place to its origin.
    EXPECT_NEAR(glm::distance(glm::vec3(renderers[0]->skin()->inverseBind[1] * glm::vec4(0, 2, 0, 1)), glm::vec3(0.0f)), 0.0f, 1e-6f);
    const MeshData& strip = *renderers[0]->mesh.asset;
    EXPECT_EQ(strip.positions.size(), 6u);
    EXPECT_EQ(strip.indices.size(), 6u);
    EXPECT_EQ(strip.joints[1], glm::u16vec4(0, 1, 0, 0)) << "heaviest joint first";
    EXPECT_NEAR(strip.weights[1].x, 0.6f, 1e-6f);
    const Material& side = renderers[0]->sharedMaterial();
    EXPECT_NEAR(side.color.r, 0.5f, 1e-6f) << "linear factors stored for the gamma of 2";
    EXPECT_NEAR(side.color.g, 0.2f, 1e-6f);
    EXPECT_FALSE(side.mainTexture);
    const Material& painted = renderers[1]->sharedMaterial();
    ASSERT_TRUE(painted.mainTexture);
    EXPECT_EQ(painted.mainTexture->width, 2);
    EXPECT_EQ(painted.mainTexture->rgba[0], 255) << "the top-left texel is red";
    EXPECT_TRUE(painted.doubleSided);

    const Animation* animation = unit.getComponent<Animation>();
    ASSERT_NE(animation, nullptr);
    ASSERT_EQ(animation->states().size(), 2u);
    EXPECT_EQ(animation->states()[0].clip().name, "Bend");
    EXPECT_EQ(animation->states()[1].clip().name, "Lift");
    EXPECT_EQ(animation->states()[1].clip().length, 1.0f);
    EXPECT_TRUE(animation->isPlaying("Bend")) << "the first clip plays by itself";
}

TEST(GltfModel, AComponentEntryChangesTheModelsOwnAnimation) {
    TestRuntime t(kModels);
    t.loadInline(Json{{"entities",
                       {{{"name", "unit"},
                         {"model", "two_joints.gltf"},
                         {"components",
                          {{{"type", "Animation"}, {"clip", "Lift"}, {"clips", {{{"name", "Lift"}, {"loop", false}}}}}}}}}}});
    const Animation& animation = *t.entity("unit").getComponent<Animation>();
    EXPECT_EQ(t.entity("unit").getComponents<Animation>().size(), 1u) << "the entry changes the model's own";
    EXPECT_TRUE(animation.isPlaying("Lift"));
    EXPECT_FALSE(animation.states()[1].loops());
}

TEST(GltfModel, ABrokenFileIsOneErrorLineNamingIt) {
    struct Case {
        const char* model;
        const char* expected;
    };
    const Case cases[] = {
        {"not_json.gltf", "not_json.gltf: "},
        {"past_its_buffer.gltf", "past_its_buffer.gltf: "},
        {"missing.glb", "missing.glb: "},
        {"two_joints.obj", "two_joints.obj: a model must be a .gltf or .glb file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        TestRuntime t(kModels);
        std::string error;
        try {
            t.loadInline(modelScene(c.model));
        } catch (const LoadError& e) {
            error = e.what();
        }
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        EXPECT_NE(error.find("/entities/0/model"), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

} // namespace
} // namespace tf::test
