// Plays a sprite sheet on the entity's material.
#include "opponents/AnimatedTextureUV.h"

#include "battlefield/SpriteSheet.h"
#include "platform/core/Runtime.h"
#include "platform/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

namespace tf {

void AnimatedTextureUV::reflect(Reflector<AnimatedTextureUV>& r) {
    r.field("uvAnimationTileX", &AnimatedTextureUV::uvAnimationTileX)
        .field("uvAnimationTileY", &AnimatedTextureUV::uvAnimationTileY)
        .field("framesPerSecond", &AnimatedTextureUV::framesPerSecond)
        .field("index", &AnimatedTextureUV::index)
        .field("size", &AnimatedTextureUV::size)
        .field("uIndex", &AnimatedTextureUV::uIndex)
        .field("vIndex", &AnimatedTextureUV::vIndex)
        .field("offset", &AnimatedTextureUV::offset);
}

void AnimatedTextureUV::onUpdate() {
    // A sheet authored with no tiles is shown as one frame rather than dividing by zero.
    const int columns = std::max(uvAnimationTileX, 1);
    const int rows = std::max(uvAnimationTileY, 1);
    // At 10 frames per second, 2.35 s of game time gives frame 23; on a sheet of 4 by 2 the
    // remainder by 8 is 7, the last cell.
    const auto frame = static_cast<long long>(std::floor(runtime().time().gameTime() * framesPerSecond));
    const SpriteFrame shown = spriteFrameAt(static_cast<int>(frame % (columns * rows)), columns, rows);
    index = shown.index;
    size = shown.size;
    uIndex = shown.column;
    vIndex = shown.row;
    offset = shown.offset;
    // Without a renderer the fields above still follow the animation.
    if (MeshRenderer* renderer = getComponent<MeshRenderer>()) {
        Material& material = renderer->material();
        material.setTextureOffset("_MainTex", offset);
        material.setTextureScale("_MainTex", size);
    }
}

} // namespace tf
