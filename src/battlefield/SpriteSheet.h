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
// The frame spriteFrameForYaw gives for the yaw of (x, z), worked out more cheaply.
SpriteFrame spriteFrameForDirection(float x, float z, int columns, int rows);

} // namespace tf
