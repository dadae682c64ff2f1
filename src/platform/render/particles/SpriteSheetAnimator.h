// Plays a sprite sheet on its entity's MeshRenderer.
#pragma once

#include "platform/core/Component.h"

#include <glm/glm.hpp>

namespace tf {

template <class Owner>
class Reflector;

// Plays a sprite sheet on its entity's MeshRenderer: the sheet is `columns` x `rows` frames,
// read left to right from the top row, and the renderer's own material shows one of them at a
// time by the offset and tiling of its "_MainTex". frameCount 0 plays every cell. Steps on
// scaled time; without looping it holds the last frame.
class SpriteSheetAnimator : public Component {
public:
    int columns = 1;
    int rows = 1;
    int frameCount = 0;
    float framesPerSecond = 10.0f;
    bool loop = true;

    static void reflect(Reflector<SpriteSheetAnimator>& r);

    int frame() const;
    // The texture offset (of the frame's lower-left corner) and tiling that show a frame.
    glm::vec2 frameOffset(int frame) const;
    glm::vec2 frameScale() const;

    void onStart() override { show(); }
    void onUpdate() override;

private:
    int frames() const;
    void show();

    double playedSeconds_ = 0.0;
    int shown_ = -1;
};

} // namespace tf
