// Poses from a model's clips: keyframes, blends, and which node entities the game sees move.
#include "platform/anim/Animation.h"
#include "platform/anim/PoseBlender.h"
#include "platform/core/Entity.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tf::test {
namespace {

const std::string kModels = std::string(TWOFRONTS_FIXTURES_DIR) + "/models";

Json unitScene() { return Json{{"entities", {{{"name", "unit"}, {"model", "two_joints.gltf"}, {"components", {{{"type", "Animation"}, {"playAutomatically", false}}}}}}}}; }

TEST(ModelPose, TheSpawnNodeInTheBentJointIsWhereTheBlendedClipsPutIt) {
    struct Case {
        const char* what;
        const char* play;
        const char* fadeTo; // cross-faded to after `frames`, then one more half fade
        int frames;
        glm::vec3 spawn;
    };
    // Bend turns Tip a quarter round z in a second (mirrored: the spawn swings to +x); Lift steps
    // Root from y 2 to 3 at half a second. The spawn sits 0.5 above Tip.
    const Case cases[] = {
        {"rest, nothing playing", nullptr, nullptr, 30, {0, 2.5f, 0}},
        {"Bend half way: an eighth of a turn", "Bend", nullptr, 30, {0.5f * std::sin(glm::radians(45.0f)), 2 + 0.5f * std::cos(glm::radians(45.0f)), 0}},
        {"Lift before its step", "Lift", nullptr, 15, {0, 3.5f, 0}},
        {"Lift after its step", "Lift", nullptr, 40, {0, 4.5f, 0}},
        // Half way through a fade from Bend (at 0.45 s, then 0.6 s) to Lift: Tip's turn halves
        // against its rest, as Root's lift does.
        {"half way from Bend to Lift", "Bend", "Lift", 27, {0.5f * std::sin(glm::radians(27.0f)), 1.5f + 1 + 0.5f * std::cos(glm::radians(27.0f)), 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        TestRuntime t(kModels);
        t.loadInline(unitScene());
        Animation& animation = *t.entity("unit").getComponent<Animation>();
        if (k.play) animation.play(k.play);
        t.frames(k.frames);
        if (k.fadeTo) {
            animation.crossFade(k.fadeTo, 0.3f);
            t.frames(9);
        }
        const glm::vec3 spawn = t.entity("unit").findChild("Root/Tip/Spawn")->transform().position();
        EXPECT_NEAR(glm::distance(spawn, k.spawn), 0.0f, 1e-4f) << spawn.x << " " << spawn.y << " " << spawn.z;
    }
}

TEST(ModelPose, OnlyNodesSomethingHangsFromArePosedAsEntities) {
    struct Case {
        const char* model;
        std::vector<std::string> posed;
    };
    const Case cases[] = {
        {"two_joints.gltf", {"Root", "Tip"}}, // Spawn hangs from Tip
        {"models/knight_blue.glb", {}},        // nothing hangs from the skeleton
        {"models/archer_blue.glb", {"Root", "Hips", "Spine", "UpperArm.R", "LowerArm.R", "Hand.R"}}, // the arrow in the hand
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.model);
        TestRuntime t(std::string(k.model).starts_with("models/") ? std::string(TWOFRONTS_ASSETS_DIR) : kModels);
        t.loadInline(Json{{"entities", {{{"name", "unit"}, {"model", k.model}}}}});
        const Rig& rig = *t.entity("unit").getComponent<Animation>()->rig();
        std::vector<std::string> posed;
        for (int n : rig.posedNodes) posed.push_back(rig.nodes[static_cast<std::size_t>(n)].name);
        EXPECT_EQ(posed, k.posed);
    }
}

TEST(ModelPose, AJointNothingHangsFromKeepsItsRestPoseButTheSkinPoseMoves) {
    TestRuntime t;
    t.loadInline(Json{{"entities", {{{"name", "unit"}, {"model", "models/knight_blue.glb"}, {"components", {{{"type", "Animation"}, {"clip", "Attacking"}}}}}}}});
    Entity& unit = t.entity("unit");
    Entity& hand = *unit.findChild("Root/Hips/Spine/UpperArm.R/LowerArm.R/Hand.R");
    const glm::vec3 rest = hand.transform().position();
    const Animation& animation = *unit.getComponent<Animation>();
    PoseBlender blender;
    std::vector<glm::mat4> pose;
    const auto handAt = [&] {
        const auto& nodes = animation.rig()->nodes;
        const auto it = std::find_if(nodes.begin(), nodes.end(), [](const RigNode& n) { return n.name == "Hand.R"; });
        return glm::vec3(pose[static_cast<std::size_t>(it - nodes.begin())][3]);
    };
    t.frames(30);
    EXPECT_EQ(hand.transform().position(), rest);
    animation.rootRelativePose(blender, pose);
    EXPECT_GT(glm::distance(handAt(), rest), 0.1f) << "half way through the blow the hand is far from its rest";
}

} // namespace
} // namespace tf::test
