// Paints laid-out widget nodes into a mesh, for the screen's canvases and the world's alike.
#pragma once

#include "platform/ui/draw/UiMesh.h"
#include "platform/ui/widgets/UiDrawable.h"

#include <cstddef>

namespace tf {

class WidgetTree;

class WidgetPainter {
public:
    // Nodes [first, end) of the tree, each node's drawables in component order, faded by its
    // group alpha and outlined where it has an outline; the tint of each node's button, slider
    // or field goes into the context as it paints.
    void paint(const WidgetTree& tree, std::size_t first, std::size_t end, PaintContext& ctx, UiMesh& out);

private:
    UiMesh graphic_; // one drawable's triangles, while they are faded or outlined
};

} // namespace tf
