// Splits the camera's view into shadow cascades and fits a light view to each.
#include "platform/render/ShadowCascades.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace tf {

namespace {

// Split depths between an even and a logarithmic spread: near slices stay small.
float splitDepth(int index, int count, float nearPlane, float farPlane) {
    // Index 0 gives the near plane and index count the far one, so slices meet without gaps. With
    // near 1, far 100 and two slices, the middle split is 0.75 * 10 + 0.25 * 50.5, about 20.1. The
    // near plane must be above zero.
    constexpr float kLogShare = 0.75f;
    const float f = static_cast<float>(index) / static_cast<float>(count);
    const float logarithmic = nearPlane * std::pow(farPlane / nearPlane, f);
    const float even = nearPlane + (farPlane - nearPlane) * f;
    return kLogShare * logarithmic + (1.0f - kLogShare) * even;
}

std::array<glm::vec3, 8> sliceCorners(const ShadowView& v, float nearDepth, float farDepth) {
    const float tanHalf = std::tan(glm::radians(v.fieldOfView) * 0.5f);
    std::array<glm::vec3, 8> corners;
    int i = 0;
    for (float depth : {nearDepth, farDepth}) {
        const float h = v.orthographicSize > 0.0f ? v.orthographicSize : depth * tanHalf, w = h * v.aspect;
        for (float y : {-h, h})
            for (float x : {-w, w}) corners[static_cast<std::size_t>(i++)] = glm::vec3(v.cameraWorld * glm::vec4(x, y, depth, 1.0f));
    }
    return corners;
}

glm::mat4 lightViewMatrix(const glm::vec3& direction) {
    // An up vector parallel to the light would leave lookAt without a sideways axis, so lights
    // within about 8 degrees of vertical use z.
    const glm::vec3 up = std::abs(direction.y) > 0.99f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
    return glm::lookAt(glm::vec3(0.0f), direction, up);
}

} // namespace

int cascadeCount(int setting) { return setting >= 4 ? 4 : setting >= 2 ? 2 : 1; }

std::vector<ShadowCascade> fitShadowCascades(const ShadowView& v) {
    std::vector<ShadowCascade> out;
    if (v.shadowDistance <= v.nearPlane) return out;
    const int count = cascadeCount(v.cascades);
    const glm::mat4 lightView = lightViewMatrix(glm::normalize(v.lightDirection));

    // Casters between the light and a slice must land in its depth range too.
    float casterNear = std::numeric_limits<float>::max();
    // The low three bits of i pick the minimum or maximum on each axis, which visits all eight
    // corners of the caster bounds.
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner{(i & 1) ? v.casterMax.x : v.casterMin.x, (i & 2) ? v.casterMax.y : v.casterMin.y,
                               (i & 4) ? v.casterMax.z : v.casterMin.z};
        casterNear = std::min(casterNear, -glm::vec3(lightView * glm::vec4(corner, 1.0f)).z);
    }

    for (int c = 0; c < count; ++c) {
        const float nearDepth = splitDepth(c, count, v.nearPlane, v.shadowDistance);
        const float farDepth = splitDepth(c + 1, count, v.nearPlane, v.shadowDistance);
        const auto corners = sliceCorners(v, nearDepth, farDepth);

        glm::vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
        for (const glm::vec3& p : corners) {
            const glm::vec3 l(lightView * glm::vec4(p, 1.0f));
            lo = glm::min(lo, l);
            hi = glm::max(hi, l);
        }
        if (v.projection == ShadowProjection::stableFit) {
            glm::vec3 centre(0.0f);
            // The sphere round a slice keeps its radius however the camera turns, unlike the tight
            // box above. Only x and y are replaced; depth keeps the tight fit.
            for (const glm::vec3& p : corners) centre += p / 8.0f;
            float radius = 0.0f;
            for (const glm::vec3& p : corners) radius = std::max(radius, glm::length(p - centre));
            // Whole texels only: the map slides in texel steps, so shadow edges do not crawl.
            const float texel = 2.0f * radius / static_cast<float>(v.mapSize);
            glm::vec3 l(lightView * glm::vec4(centre, 1.0f));
            // With texels of 0.5, an x of 3.7 snaps to 3.5.
            l.x = std::floor(l.x / texel) * texel;
            l.y = std::floor(l.y / texel) * texel;
            lo.x = l.x - radius;
            hi.x = l.x + radius;
            lo.y = l.y - radius;
            hi.y = l.y + radius;
        }
        // Light space looks down -z: nearer the light means larger z.
        const float nearPlane = std::min(-hi.z, casterNear) - 1.0f;
        // Both ends get one unit of slack. The near value may be negative, which an orthographic
        // projection accepts.
        const float farPlane = -lo.z + 1.0f;
        const glm::mat4 projection = glm::ortho(lo.x, hi.x, lo.y, hi.y, nearPlane, farPlane);
        out.push_back({projection * lightView, farDepth, (hi.x - lo.x) / static_cast<float>(v.mapSize)});
    }
    return out;
}

} // namespace tf
