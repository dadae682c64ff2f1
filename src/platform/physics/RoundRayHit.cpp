// Where a ray first meets a capsule or a sphere.
#include "platform/physics/RoundRayHit.h"

#include <cmath>

namespace tf {

namespace {

// Takes the smaller root of the ball's quadratic, which is the entry point; the formula relies on
// a unit direction.
std::optional<float> rayHitsBall(const Ray& ray, const glm::vec3& middle, float radius) {
    const glm::vec3 toOrigin = ray.origin - middle;
    const float along = glm::dot(ray.direction, toOrigin);
    const float outside = glm::dot(toOrigin, toOrigin) - radius * radius;
    const float h = along * along - outside;
    // A start inside or on the ball counts as no hit, and a negative h means the line misses it.
    if (outside <= 0.0f || h < 0.0f) return std::nullopt;
    const float t = -along - std::sqrt(h);
    if (t < 0.0f) return std::nullopt;
    return t;
}

} // namespace

std::optional<RoundHit> rayHitsCapsule(const Ray& ray, const glm::vec3& a, const glm::vec3& b, float radius) {
    const glm::vec3 axis = b - a;
    const float axisLengthSquared = glm::dot(axis, axis);
    std::optional<float> t;
    if (axisLengthSquared > 0.0f) {
        // The infinite cylinder around the axis, kept where it lies between the two caps.
        const glm::vec3 toOrigin = ray.origin - a;
        const float axisDotDirection = glm::dot(axis, ray.direction);
        const float axisDotOrigin = glm::dot(axis, toOrigin);
        const float qa = axisLengthSquared - axisDotDirection * axisDotDirection;
        const float qb = axisLengthSquared * glm::dot(ray.direction, toOrigin) - axisDotOrigin * axisDotDirection;
        // With a = (0, 0, 0), b = (0, 2, 0), radius 0.5 and a ray from (-3, 1, 0) along +x, qa is
        // 4, qb -12 and qc 35, so h is 4 and side is 2.5.
        const float qc = axisLengthSquared * glm::dot(toOrigin, toOrigin) - axisDotOrigin * axisDotOrigin -
                         radius * radius * axisLengthSquared;
        const float h = qb * qb - qa * qc;
        // A ray parallel to the axis has qa 0: the division is skipped and only the end balls can
        // be hit.
        if (qa > 0.0f && qc > 0.0f && h >= 0.0f) {
            const float side = (-qb - std::sqrt(h)) / qa;
            const float along = axisDotOrigin + side * axisDotDirection;
            // along is not normalised: it runs from 0 at a to axisLengthSquared at b.
            if (side >= 0.0f && along > 0.0f && along < axisLengthSquared) t = side;
        }
    }
    if (!t) {
        const std::optional<float> first = rayHitsBall(ray, a, radius);
        const std::optional<float> second = axisLengthSquared > 0.0f ? rayHitsBall(ray, b, radius) : std::nullopt;
        if (first && (!second || *first <= *second))
            t = first;
        else
            t = second;
    }
    if (!t) return std::nullopt;
    const glm::vec3 point = ray.point(*t);
    const float along = axisLengthSquared > 0.0f ? glm::clamp(glm::dot(point - a, axis) / axisLengthSquared, 0.0f, 1.0f) : 0.0f;
    return RoundHit{*t, glm::normalize(point - (a + axis * along))};
}

} // namespace tf
