// Tests of the shadow cascades.
#include "platform/render/ShadowCascades.h"
#include "platform/render/ShadowCasters.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <cmath>

namespace tf::test {
namespace {

ShadowView viewFrom(glm::vec3 position, float yawDegrees, int cascades, ShadowProjection projection) {
    ShadowView v;
    v.cameraWorld = glm::translate(glm::mat4(1.0f), position) *
                    glm::rotate(glm::mat4(1.0f), glm::radians(yawDegrees), glm::vec3(0, 1, 0)) *
                    glm::rotate(glm::mat4(1.0f), glm::radians(35.0f), glm::vec3(1, 0, 0));
    v.aspect = 16.0f / 9.0f;
    v.lightDirection = glm::normalize(glm::vec3(0.3f, -1.0f, 0.5f));
    v.casterMin = {-50, 0, -50};
    v.casterMax = {50, 8, 50};
    v.shadowDistance = 60.0f;
    v.cascades = cascades;
    v.projection = projection;
    return v;
}

// Each point along the view, out to the shadow distance, lands inside the map of its cascade,
// for a perspective view and for an orthographic one (a minimap's).
TEST(ShadowCascades, EverySliceOfTheViewFitsItsMap) {
    for (float orthographicSize : {0.0f, 8.0f}) {
        for (ShadowProjection projection : {ShadowProjection::closeFit, ShadowProjection::stableFit})
            for (int setting : {0, 1, 2, 3, 4}) {
                SCOPED_TRACE(testing::Message() << "projection " << static_cast<int>(projection) << " setting " << setting
                                                << " orthographic " << orthographicSize);
                ShadowView v = viewFrom({3, 12, -20}, 25.0f, setting, projection);
                v.orthographicSize = orthographicSize;
                const auto cascades = fitShadowCascades(v);
                ASSERT_EQ(static_cast<int>(cascades.size()), cascadeCount(setting));
                EXPECT_NEAR(cascades.back().farDepth, 60.0f, 1e-3f);
                const float tanHalf = std::tan(glm::radians(v.fieldOfView) * 0.5f);
                float nearDepth = v.nearPlane;
                for (const ShadowCascade& c : cascades) {
                    ASSERT_GT(c.farDepth, nearDepth);
                    for (float depth : {nearDepth, (nearDepth + c.farDepth) * 0.5f, c.farDepth})
                        for (float sx : {-1.0f, 1.0f})
                            for (float sy : {-1.0f, 1.0f}) {
                                const float half = orthographicSize > 0.0f ? orthographicSize : depth * tanHalf;
                                const glm::vec4 local(sx * half * v.aspect, sy * half, depth, 1.0f);
                                const glm::vec4 clip = c.viewProjection * (v.cameraWorld * local);
                                for (int axis = 0; axis < 3; ++axis) EXPECT_LE(std::abs(clip[axis]), 1.0f + 1e-4f);
                            }
                    // No caster is cut off on the light's side, however far it stands from the slice.
                    for (int corner = 0; corner < 8; ++corner) {
                        const glm::vec3 p{corner & 1 ? v.casterMax.x : v.casterMin.x, corner & 2 ? v.casterMax.y : v.casterMin.y,
                                          corner & 4 ? v.casterMax.z : v.casterMin.z};
                        EXPECT_GE((c.viewProjection * glm::vec4(p, 1.0f)).z, -1.0f);
                    }
                    nearDepth = c.farDepth;
                }
            }
    }
}

// Stable fit: turning keeps the map's size, moving slides it by whole texels only.
TEST(ShadowCascades, StableFitHoldsStillUnderTurnsAndSlides) {
    const auto base = fitShadowCascades(viewFrom({3, 12, -20}, 25.0f, 4, ShadowProjection::stableFit));
    const auto turned = fitShadowCascades(viewFrom({3, 12, -20}, 70.0f, 4, ShadowProjection::stableFit));
    const auto moved = fitShadowCascades(viewFrom({3.37f, 12, -19.81f}, 25.0f, 4, ShadowProjection::stableFit));
    for (std::size_t c = 0; c < base.size(); ++c) {
        SCOPED_TRACE(c);
        EXPECT_NEAR(turned[c].texelSize, base[c].texelSize, base[c].texelSize * 1e-3f);
        const glm::vec4 a = base[c].viewProjection * glm::vec4(0, 0, 0, 1);
        const glm::vec4 b = moved[c].viewProjection * glm::vec4(0, 0, 0, 1);
        for (int axis = 0; axis < 2; ++axis) {
            const float texels = (b[axis] - a[axis]) * 0.5f * static_cast<float>(ShadowView{}.mapSize);
            EXPECT_NEAR(texels, std::round(texels), 0.02f);
        }
    }
    // Close fit follows the view and so changes size as it turns.
    const auto closeBase = fitShadowCascades(viewFrom({3, 12, -20}, 25.0f, 1, ShadowProjection::closeFit));
    const auto closeTurned = fitShadowCascades(viewFrom({3, 12, -20}, 70.0f, 1, ShadowProjection::closeFit));
    EXPECT_GT(std::abs(closeTurned[0].texelSize - closeBase[0].texelSize), closeBase[0].texelSize * 1e-3f);
}

// Each cascade draws only the casters that can reach it: beside or beyond its box they are left
// out, between it and the light they stay in.
TEST(ShadowCascades, EachMapGetsOnlyTheCastersThatCanShadowIt) {
    const ShadowView v = viewFrom({0, 12, -20}, 0.0f, 2, ShadowProjection::stableFit);
    const auto cascades = fitShadowCascades(v);
    ASSERT_EQ(cascades.size(), 2u);
    // A point in the middle of the near slice, and others taken from it.
    const glm::vec3 inNear(v.cameraWorld * glm::vec4(0, 0, cascades[0].farDepth * 0.5f, 1));
    const glm::vec3 side = glm::normalize(glm::cross(v.lightDirection, glm::vec3(0, 1, 0)));
    // Where the map's edge lies along that side: clip x runs linearly with the distance.
    const auto clipX = [&](float t) { return (cascades[0].viewProjection * glm::vec4(inNear + side * t, 1)).x; };
    const float perUnit = clipX(1.0f) - clipX(0.0f);
    const float edge = ((perUnit > 0.0f ? 1.0f : -1.0f) - clipX(0.0f)) / perUnit;
    const float radius = 0.87f;
    const std::vector<glm::vec3> places = {
        inNear,                                   // in it
        inNear - v.lightDirection * 30.0f,        // up towards the light
        inNear + side * 200.0f,                   // far off to one side
        inNear + v.lightDirection * 200.0f,       // deep beyond, away from the light
        inNear + side * (edge + radius * 0.5f),   // its middle past the edge, its side still in
        inNear + side * (edge + radius * 1.5f),   // wholly past the edge
    };
    RenderQueue queue;
    Batch cubes;
    cubes.instanceCount = places.size();
    cubes.meshRadius = radius;
    queue.casters.push_back(cubes);
    for (const glm::vec3& p : places) {
        InstanceData instance;
        instance.model[3] = glm::vec4(p, 1.0f);
        queue.casterInstances.push_back(instance);
    }
    std::vector<InstanceData> selected;
    std::vector<Batch> batches;
    selectCasters(queue, cascades[0], selected, batches);
    ASSERT_EQ(batches.size(), 1u);
    std::vector<glm::vec3> kept;
    for (const InstanceData& i : selected) kept.emplace_back(i.model[3]);
    EXPECT_EQ(kept, (std::vector<glm::vec3>{places[0], places[1], places[4]}));
}

TEST(ShadowCascades, NoDistanceMeansNoMaps) {
    ShadowView v = viewFrom({0, 5, 0}, 0.0f, 2, ShadowProjection::closeFit);
    v.shadowDistance = 0.0f;
    EXPECT_TRUE(fitShadowCascades(v).empty());
}

} // namespace
} // namespace tf::test
