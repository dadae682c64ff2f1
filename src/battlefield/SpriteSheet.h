#pragma once

#include <glm/glm.hpp>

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
// Whether a heading within 45 degrees of level has its yaw inside step `steps`, clear of the
// step's edges; a turn that stays inside shows the same frame, and this costs two cross
// products rather than an arc tangent. False near an edge, where only the yaw itself can tell.
bool headingWithinStep(glm::vec3 heading, int steps);

} // namespace tf
