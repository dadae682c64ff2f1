// Where new particles start and which way they fly.
#include "platform/render/particles/EmitterShape.h"

#include "platform/core/Random.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace tf {

namespace {

glm::vec3 randomDirection(Random& random) {
    // Equal slices of a sphere's height have equal surface area, so an even z with an even angle
    // favours no direction.
    const float z = random.range(-1.0f, 1.0f);
    const float around = random.range(0.0f, glm::two_pi<float>());
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {ring * std::cos(around), ring * std::sin(around), z};
}

EmitterSpawn inSphere(const EmitterShape& shape, Random& random) {
    const glm::vec3 direction = randomDirection(random);
    // The cube root spreads points evenly through the volume rather than bunching at the centre.
    const float distance = shape.radius * std::cbrt(random.value());
    return {direction * distance, direction};
}

EmitterSpawn onCone(const EmitterShape& shape, Random& random) {
    const float around = random.range(0.0f, glm::two_pi<float>());
    const float out = std::sqrt(random.value()); // evenly over the disc
    // The same fraction sets both distance and tilt: with radius 0.5 and angle 25, a draw of 0.25
    // gives out = 0.5, a start 0.25 from the axis and a tilt of 12.5 degrees.
    const float tilt = glm::radians(shape.angle) * out;
    const glm::vec2 spoke(std::cos(around), std::sin(around));
    return {glm::vec3(spoke * (shape.radius * out), 0.0f),
            glm::vec3(spoke * std::sin(tilt), std::cos(tilt))};
}

EmitterSpawn inBox(const EmitterShape& shape, Random& random) {
    const glm::vec3 half = shape.boxSize * 0.5f;
    const glm::vec3 position(random.range(-half.x, half.x), random.range(-half.y, half.y), random.range(-half.z, half.z));
    return {position, {0.0f, 0.0f, 1.0f}};
}

} // namespace

EmitterSpawn spawnFrom(const EmitterShape& shape, Random& random) {
    switch (shape.kind) {
    case EmitterShapeKind::sphere: return inSphere(shape, random);
    case EmitterShapeKind::cone: return onCone(shape, random);
    case EmitterShapeKind::box: return inBox(shape, random);
    }
    // Reached only when kind holds none of the three enumerators; the particle then starts at the
    // origin, heading +z.
    return {};
}

} // namespace tf
