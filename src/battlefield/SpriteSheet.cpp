// One frame of a convoy's sprite sheet.
#include "battlefield/SpriteSheet.h"

#include <array>
#include <cmath>
#include <numbers>

namespace tf {

namespace {
constexpr float kDegreesPerFrame = 10.0f;

// An arc tangent within 2e-6 radians, without the exact one's cost: a fitted odd polynomial on
// the first octant, mirrored into the others.
float quickAtan2(float y, float x) {
    const float ay = std::abs(y);
    const float ax = std::abs(x);
    const bool steep = ay > ax;
    const float r = steep ? ax / ay : ay / ax;
    const float s = r * r;
    float a = r * (0.99997722f +
                   s * (-0.33262284f + s * (0.19354038f + s * (-0.11642642f + s * (0.05264725f - s * 0.01171908f)))));
    if (steep) a = std::numbers::pi_v<float> / 2.0f - a;
    if (x < 0.0f) a = std::numbers::pi_v<float> - a;
    return y < 0.0f ? -a : a;
}

using sheet::kSteps;
} // namespace

const std::array<glm::vec2, sheet::kSteps + 1> sheet::kStepEdges = [] {
    std::array<glm::vec2, kSteps + 1> edges{};
    for (int i = 0; i < kSteps; ++i) {
        const double yaw = glm::radians(double{kDegreesPerFrame} * i);
        edges[static_cast<std::size_t>(i)] = {static_cast<float>(std::sin(yaw)), static_cast<float>(std::cos(yaw))};
    }
    edges[kSteps] = edges[0];
    return edges;
}();

int yawStepsOf(float yawDegrees) { return static_cast<int>(yawDegrees / kDegreesPerFrame); }

// One frame on from the steps, round the sheet.
SpriteFrame spriteFrameAfterSteps(int steps, int columns, int rows) {
    return spriteFrameAt((steps + 1) % (columns * rows), columns, rows);
}

SpriteFrame spriteFrameForYaw(float yawDegrees, int columns, int rows) {
    return spriteFrameAfterSteps(yawStepsOf(yawDegrees), columns, rows);
}

int yawStepsOfDirection(float x, float z) {
    float frames = glm::degrees(quickAtan2(x, z)) / kDegreesPerFrame;
    if (frames < 0.0f) frames += static_cast<float>(kSteps);
    // The estimate is far closer than a step to the yaw, so the step is its own or a neighbour.
    const int estimate = static_cast<int>(frames) % kSteps;
    for (const int nudge : {0, -1, 1}) {
        const int steps = (estimate + nudge + kSteps) % kSteps;
        if (directionInStep(x, z, steps)) return steps;
    }
    return estimate; // no length, so no yaw of its own
}

SpriteFrame spriteFrameAt(int index, int columns, int rows) {
    SpriteFrame frame;
    frame.index = index;
    frame.column = static_cast<float>(frame.index % columns);
    frame.row = static_cast<float>(frame.index / columns);
    frame.size = {1.0f / static_cast<float>(columns), 1.0f / static_cast<float>(rows)};
    frame.offset = {frame.size.x * frame.column, 1.0f - frame.size.y - frame.size.y * frame.row};
    return frame;
}

} // namespace tf
