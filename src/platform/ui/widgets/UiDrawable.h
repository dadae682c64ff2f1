// What a drawing widget gets besides its own rectangle.
#pragma once

#include "platform/core/Color.h"
#include "platform/ui/draw/UiMesh.h"

namespace tf {

class DefaultFont;
class PanelShapes;
struct WidgetNode;

// What a drawing widget gets besides its own rectangle.
struct PaintContext {
    PanelShapes& shapes;
    const DefaultFont& defaultFont;
    UiMesh& scratch;        // free for a widget's own intermediate geometry
    double seconds = 0.0;   // real time, for blinking carets
    Color tint{};           // state colour of the entity's button, slider...; white otherwise
};

// A widget component that draws: images, text, and the widgets that draw their own parts.
// The interface calls paint for each, in component order, in hierarchy order.
class UiDrawable {
public:
    virtual ~UiDrawable() = default;
    virtual void paint(const WidgetNode& node, PaintContext& ctx, UiMesh& out) const = 0;
    // Whether pointers stop at this widget (and so do not reach the game world).
    virtual bool stopsPointer() const { return false; }
};

} // namespace tf
