// Plays a sprite sheet on its entity's MeshRenderer.
#include "platform/render/particles/SpriteSheetAnimator.h"

#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/TypeRegistry.h"

#include <algorithm>
#include <cmath>

namespace tf {

namespace {
constexpr const char* kMainTexture = "_MainTex";
}

void SpriteSheetAnimator::reflect(Reflector<SpriteSheetAnimator>& r) {
    r.field("columns", &SpriteSheetAnimator::columns)
        .field("rows", &SpriteSheetAnimator::rows)
        .field("frameCount", &SpriteSheetAnimator::frameCount)
        .field("framesPerSecond", &SpriteSheetAnimator::framesPerSecond)
        .field("loop", &SpriteSheetAnimator::loop);
}

int SpriteSheetAnimator::frames() const {
    // Column and row counts below 1 are treated as 1, here and in the scale and offset, so there
    // is at least one cell and no division by zero.
    const int cells = std::max(columns, 1) * std::max(rows, 1);
    return frameCount > 0 ? std::min(frameCount, cells) : cells;
}

int SpriteSheetAnimator::frame() const {
    const auto played = static_cast<long long>(std::floor(playedSeconds_ * std::max(framesPerSecond, 0.0f)));
    const long long count = frames();
    // With 8 frames and 10 played, looping shows frame 2 and otherwise frame 7 is held.
    return static_cast<int>(loop ? played % count : std::min(played, count - 1));
}

glm::vec2 SpriteSheetAnimator::frameScale() const {
    return {1.0f / static_cast<float>(std::max(columns, 1)), 1.0f / static_cast<float>(std::max(rows, 1))};
}

glm::vec2 SpriteSheetAnimator::frameOffset(int index) const {
    const int across = std::max(columns, 1);
    // On a sheet of 4 columns and 2 rows, index 5 is the second cell of the lower row: x = 0.25 *
    // 1 and y = 1 - 0.5 * 2 = 0.
    const glm::vec2 cell = frameScale();
    // Texture coordinates count up from the bottom of the sheet; rows count down from its top.
    return {cell.x * static_cast<float>(index % across), 1.0f - cell.y * static_cast<float>(index / across + 1)};
}

void SpriteSheetAnimator::onUpdate() {
    playedSeconds_ += runtime().time().deltaTime();
    show();
}

void SpriteSheetAnimator::show() {
    const int now = frame();
    if (now == shown_) return;
    MeshRenderer* renderer = getComponent<MeshRenderer>();
    // shown_ is left alone here, so the frame is tried again at the next update, when a renderer
    // may be present.
    if (!renderer) return;
    Material& material = renderer->material();
    material.setTextureScale(kMainTexture, frameScale());
    material.setTextureOffset(kMainTexture, frameOffset(now));
    shown_ = now;
}

} // namespace tf
