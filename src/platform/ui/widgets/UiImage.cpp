// A picture or a flat panel filling the widget's rectangle.
#include "platform/ui/widgets/UiImage.h"

#include "platform/ui/WidgetTree.h"
#include "platform/ui/draw/ColorOps.h"
#include "platform/ui/draw/PanelShapes.h"

namespace tf {

void UiImage::reflect(Reflector<UiImage>& r) {
    r.field("sprite", &UiImage::sprite)
        .field("color", &UiImage::color)
        .field("fillAmount", &UiImage::fillAmount)
        .field("fillMethod", &UiImage::fillMethod)
        .field("fillOrigin", &UiImage::fillOrigin)
        .field("fillClockwise", &UiImage::fillClockwise)
        .field("cornerRadius", &UiImage::cornerRadius)
        .field("raycastTarget", &UiImage::raycastTarget);
}

void UiImage::paint(const WidgetNode& node, PaintContext& ctx, UiMesh& out) const {
    if (fillAmount <= 0.0f) return;
    const ScreenRect rect = node.rect.snapped();
    const Color tinted = multiply(color, ctx.tint);
    const bool partial = fillAmount < 1.0f;
    UiMesh& target = partial ? ctx.scratch : out;
    // The scratch mesh is shared between widgets and may still hold another one's geometry.
    if (partial) target.clear();
    if (sprite)
        target.addQuad(sprite.asset, rect.min, rect.max, {0.0f, 1.0f}, {1.0f, 0.0f}, tinted);
    else
        ctx.shapes.panel(target, rect, cornerRadius * node.scale, tinted);
    if (!partial) return;
    // A fill may consist of several convex regions; each adds its own clipped part of the same
    // mesh to the output.
    for (const ConvexRegion& region : fillRegions(rect, fillMethod, fillOrigin, fillClockwise, fillAmount))
        clipMeshInto(target, region, out);
}

} // namespace tf
