// One frame of a convoy's sprite sheet.
#pragma once

#include <glm/glm.hpp>

#include <array>

namespace tf {

// One frame of a convoy's sprite sheet: frames go round the compass in 10-degree steps, laid
// out in rows from the top of the sheet; headings from 350 up to 360 degrees show frame 0.
struct SpriteFrame {
    int index = 0;
    float column = 0.0f;
    float row = 0.0f;
    glm::vec2 size{0.0f};   // one frame, in texture coordinates
    glm::vec2 offset{0.0f}; // of the frame's lower-left corner
};

// Frame `index` (0 up to columns x rows) of a sheet.
SpriteFrame spriteFrameAt(int index, int columns, int rows);
SpriteFrame spriteFrameForYaw(float yawDegrees, int columns, int rows);
// The frame after `steps` whole 10-degree steps of yaw, as spriteFrameForYaw counts them.
SpriteFrame spriteFrameAfterSteps(int steps, int columns, int rows);
// The whole 10-degree steps, 0 up to 36, in a yaw in degrees.
int yawStepsOf(float yawDegrees);

namespace sheet {
constexpr int kSteps = 36;
// The step edges as ground directions (x, z): yaw 0, 10, ... 350 degrees, and the first again,
// so that the steps share their edges all the way round.
extern const std::array<glm::vec2, kSteps + 1> kStepEdges;
} // namespace sheet

// Whether a ground direction (x, z) lies at or past an edge, turning from +z toward +x. The
// products of floats are exact in double, so the sign of their difference, and the answer, is
// exact: every direction lies in exactly one step, and one along an edge in the step it begins.
inline bool atOrPastEdge(float x, float z, glm::vec2 edge) {
    return static_cast<double>(x) * edge.y - static_cast<double>(z) * edge.x >= 0.0;
}

// Whether the ground direction (x, z) lies in step `steps` (0 up to 36, a step far less than
// half a turn). Only a direction of no length lies in none.
inline bool directionInStep(float x, float z, int steps) {
    const auto at = static_cast<std::size_t>(steps);
    return atOrPastEdge(x, z, sheet::kStepEdges[at]) & !atOrPastEdge(x, z, sheet::kStepEdges[at + 1]);
}

// The step (0 up to 36) of a ground direction's yaw: an estimate from a quick arc tangent, made
// exact by the edges on either side.
int yawStepsOfDirection(float x, float z);

// Whether a heading within 45 degrees of level has its yaw inside step `steps`: a turn that stays
// inside shows the same frame, and this costs two cross products rather than an arc tangent.
// Steep or very short headings are left to the rule that reads the turn itself. Inline and
// tested all at once: it runs for every convoy every step, and most steps pass.
inline bool headingWithinStep(glm::vec3 heading, int steps) {
    if (static_cast<unsigned>(steps) >= static_cast<unsigned>(sheet::kSteps)) return false;
    const float ground = heading.x * heading.x + heading.z * heading.z;
    const bool level = (ground > 1e-12f) & !(heading.y * heading.y > ground);
    return level & directionInStep(heading.x, heading.z, steps);
}

} // namespace tf
