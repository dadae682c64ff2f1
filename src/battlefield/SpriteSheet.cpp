#include "battlefield/SpriteSheet.h"

namespace tf {

namespace {
constexpr float kDegreesPerFrame = 10.0f;
} // namespace

SpriteFrame spriteFrameForYaw(float yawDegrees, int columns, int rows) {
    return spriteFrameAt((static_cast<int>(yawDegrees / kDegreesPerFrame) + 1) % (columns * rows), columns, rows);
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
