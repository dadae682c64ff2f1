// Flat panels with anti-aliased rounded corners.
#pragma once

#include "platform/core/Color.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/draw/CoverageAtlas.h"
#include "platform/ui/draw/UiMesh.h"

#include <map>

namespace tf {

// Flat panels with anti-aliased rounded corners, drawn as nine quads over a corner mask baked
// once per whole-pixel radius. Square panels use the radius-0 mask, so plain and rounded panels
// share one image and batch together.
class PanelShapes {
public:
    static constexpr int kMaxRadius = 256;

    // The radius is clamped to half the shorter side; rect corners should be whole pixels.
    void panel(UiMesh& mesh, const ScreenRect& rect, float radius, const Color& color);
    // A filled circle of the given diameter box.
    void disc(UiMesh& mesh, glm::vec2 center, float radius, const Color& color);

private:
    struct Mask {
        std::shared_ptr<const Image> page;
        glm::vec2 outer{0.0f}; // uv of the panel's outer corner
        glm::vec2 inner{0.0f}; // uv where the curve ends
        glm::vec2 solid{0.0f}; // uv of fully covered texels
    };
    const Mask& mask(int radius);

    CoverageAtlas atlas_;
    std::map<int, Mask> masks_;
};

} // namespace tf
