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
// The yaw, 0 up to 360 degrees, of a look along (x, z) on the ground: 0 along +z, 90 along +x.
float yawOfDirection(float x, float z);
// The frame after `steps` whole 10-degree steps of yaw, as spriteFrameForYaw counts them.
SpriteFrame spriteFrameAfterSteps(int steps, int columns, int rows);
// The whole 10-degree steps, 0 up to 36, in a yaw in degrees, and in the yaw of (x, z): the
// latter worked out from a quick arc tangent, falling back on the exact one near a step edge.
int yawStepsOfDirection(float x, float z);
int yawStepsOf(float yawDegrees);

namespace sheet {
constexpr int kSteps = 36;
// The step edges as ground directions (x, z): yaw 0, 10, ... 360 degrees.
extern const std::array<glm::vec2, kSteps + 1> kStepEdges;
// The sine of how close to an edge the quick yaw may come before the exact one decides.
extern const float kEdgeSine;
} // namespace sheet

// Whether a heading within 45 degrees of level has its yaw inside step `steps`, clear of the
// step's edges; a turn that stays inside shows the same frame, and this costs two cross
// products rather than an arc tangent. False near an edge, where only the yaw itself can tell.
// Inline and tested all at once: it runs for every convoy every step, and most steps pass.
inline bool headingWithinStep(glm::vec3 heading, int steps) {
    if (static_cast<unsigned>(steps) >= static_cast<unsigned>(sheet::kSteps)) return false;
    // Squared lengths and sines throughout: no root on the path taken by nearly every step.
    const float ground = heading.x * heading.x + heading.z * heading.z;
    const glm::vec2& from = sheet::kStepEdges[static_cast<std::size_t>(steps)];
    const glm::vec2& to = sheet::kStepEdges[static_cast<std::size_t>(steps) + 1];
    // Sines of the angles past the first edge and short of the second, times the ground length:
    // both clear of the margin means inside, as a step is far less than half a turn.
    const float past = heading.x * from.y - heading.z * from.x;
    const float before = to.x * heading.z - to.y * heading.x;
    const float margin = sheet::kEdgeSine * sheet::kEdgeSine * ground;
    // Within 45 degrees of level, so far from straight up or down, and not too short to turn to.
    const bool level = (ground > 1e-12f) & !(heading.y * heading.y > ground);
    return level & (past > 0.0f) & (before > 0.0f) & (past * past > margin) & (before * before > margin);
}

} // namespace tf
