// Painting laid-out widget nodes, group fades and outlines included.
#include "platform/ui/WidgetPainter.h"

#include "platform/ui/WidgetTree.h"
#include "platform/ui/widgets/Selectable.h"
#include "platform/ui/widgets/UiOutline.h"

namespace tf {

void WidgetPainter::paint(const WidgetTree& tree, std::size_t first, std::size_t end, PaintContext& ctx, UiMesh& out) {
    for (std::size_t n = first; n < end; ++n) {
        const WidgetNode& node = tree.nodes()[n];
        if (node.alpha <= 0.0f) continue;
        const UiOutline* outline = node.outline;
        const bool direct = !outline && node.alpha >= 1.0f;
        const bool usable = node.interactable && node.selectable && node.selectable->interactable;
        ctx.tint = node.selectable ? node.selectable->stateColor(usable) : Color{};
        for (std::size_t i = node.firstDrawable; i < node.firstDrawable + node.drawableCount; ++i) {
            const UiDrawable* drawable = tree.drawables()[i];
            if (direct) {
                drawable->paint(node, ctx, out);
                continue;
            }
            graphic_.clear();
            drawable->paint(node, ctx, graphic_);
            graphic_.fade(node.alpha);
            if (outline)
                outline->apply(graphic_, node.scale, out);
            else
                out.append(graphic_);
        }
    }
}

} // namespace tf
