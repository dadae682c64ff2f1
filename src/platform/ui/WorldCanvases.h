// The world-space canvases of a frame, turned into world sprites.
#pragma once

#include "platform/render/WorldSprites.h"
#include "platform/ui/WidgetPainter.h"
#include "platform/ui/WidgetTree.h"
#include "platform/ui/draw/UiMesh.h"

#include <utility>
#include <vector>

namespace tf {

class Camera;
class Canvas;
class DefaultFont;
class PanelShapes;
class Runtime;

// Lays out every world-space canvas in its own units, paints it as the screen's widgets are
// painted and places the triangles in the scene, far to near as the main camera sees them.
// Canvases that share images and tag share batches: a crowd's health bars, whose panels all
// come from one image, draw in a single call. The work is done only when the world sprites are
// read, so headless runs pay nothing.
class WorldCanvases : private DeferredWorldBatches {
public:
    WorldCanvases(Runtime& runtime, PanelShapes& shapes, const DefaultFont& font);

    // Takes this frame's place among the world sprites.
    void endFrame();

private:
    void makeBatches(std::vector<WorldBatch>& out) const override;
    // Canvas units to the world: the entity's own turn, or the camera's for one that faces it.
    static glm::mat4 placement(const Canvas& canvas, const Camera* camera);

    Runtime& runtime_;
    WorldSprites* sprites_;
    PanelShapes& shapes_;
    const DefaultFont& font_;
    // Scratch, kept between frames for its memory.
    mutable WidgetTree tree_;
    mutable WidgetPainter painter_;
    mutable UiMesh canvas_;
    mutable UiMesh scratch_;
    mutable std::vector<std::pair<float, std::size_t>> order_;
};

} // namespace tf
