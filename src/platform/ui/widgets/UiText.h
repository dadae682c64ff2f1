// A text label laid out in the widget's rectangle.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/scene/AssetCodec.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/draw/ColorOps.h"
#include "platform/ui/text/Font.h"
#include "platform/ui/text/TextLayout.h"
#include "platform/ui/widgets/UiDrawable.h"

#include <string>

namespace tf {

// A text label laid out in the widget's rectangle. fontSize is in canvas units and baked at the
// exact pixel size it is drawn at; without a font the interface's DejaVu Sans is used.
class UiText : public Component, public UiDrawable {
public:
    std::string text;
    AssetRef<Font> font;
    float fontSize = 24.0f;
    Color color = palette::ink;
    TextAlign alignment = TextAlign::upperLeft;
    bool bold = false;
    bool wrap = true;
    float lineSpacing = 1.0f;
    bool raycastTarget = false;

    static void reflect(Reflector<UiText>& r);

    void paint(const WidgetNode& node, PaintContext& ctx, UiMesh& out) const override;
    bool stopsPointer() const override { return raycastTarget; }

    // The face and pixel size this label draws with at a canvas scale.
    const Font& face(const Font& fallback) const;
    // The layout at the given canvas scale and box size, relative to the box's bottom-left.
    const TextLayout& layout(const Font& fallback, float scale, glm::vec2 boxSize) const;

private:
    // Labels rarely change, so the last layout is kept and only moved with the box.
    struct Cached {
        std::string text;
        const Font* face = nullptr;
        int pixelSize = 0;
        glm::vec2 boxSize{-1.0f};
        TextAlign alignment = TextAlign::upperLeft;
        bool wrap = false;
        float lineSpacing = 0.0f;
        TextLayout layout;
    };
    mutable Cached cached_;
};

// Draws laid-out glyphs, moved by an offset, in one colour.
void paintGlyphs(const TextLayout& layout, glm::vec2 offset, const Color& color, UiMesh& out);

} // namespace tf
