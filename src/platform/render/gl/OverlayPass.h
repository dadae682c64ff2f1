// Draws the overlay's 2D triangles over the frame.
#pragma once

#include "platform/render/Overlay.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace tf {

class GlProgram;
class GlTextureCache;
class TriangleStream;

// Draws the overlay's 2D triangles over the frame, in order, blended, in pixels with the origin
// at the bottom-left.
class OverlayPass {
public:
    OverlayPass();
    ~OverlayPass();
    OverlayPass(const OverlayPass&) = delete;
    OverlayPass& operator=(const OverlayPass&) = delete;

    // Returns the number of draw calls it made.
    int render(const std::vector<OverlayCommand>& commands, glm::ivec2 screenSize, GlTextureCache& textures);

private:
    std::unique_ptr<GlProgram> program_;
    int screenSizeLocation_ = -1;
    std::unique_ptr<TriangleStream> stream_;
};

} // namespace tf
