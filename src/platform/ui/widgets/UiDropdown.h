// A choice among options: shows the chosen one and opens a list to pick another.
#pragma once

#include "platform/core/Color.h"
#include "platform/scene/AssetCodec.h"
#include "platform/scene/ButtonBinding.h"
#include "platform/ui/draw/ColorOps.h"
#include "platform/ui/text/Font.h"
#include "platform/ui/widgets/Selectable.h"
#include "platform/ui/widgets/UiDrawable.h"

#include <string>
#include <vector>

namespace tf {

// A choice among options: shows the chosen one; a click opens the list (below, or above when
// there is no room), a click on a row chooses it. onValueChanged gets the chosen index as its
// argument unless the binding names one of its own.
class UiDropdown : public Selectable, public UiDrawable {
public:
    std::vector<std::string> options;
    int value = 0;
    ButtonBinding onValueChanged;
    AssetRef<Font> font;
    float fontSize = 22.0f;
    Color textColor = palette::ink;
    Color listColor = palette::paper;
    Color rowHighlightColor{0.91f, 0.725f, 0.235f, 0.45f};
    float cornerRadius = 8.0f;

    static void reflect(Reflector<UiDropdown>& r);

    // Sets the chosen index (kept in range); calls onValueChanged when it changed.
    void choose(int index);
    bool expanded() const { return expanded_; }
    void setExpanded(bool expanded) { expanded_ = expanded; }

    void clicked() override;
    void paint(const WidgetNode& node, PaintContext& ctx, UiMesh& out) const override;

    // Where the open list goes for the widget's rectangle.
    ScreenRect listRect(const ScreenRect& own) const;
    int optionAt(glm::vec2 point, const ScreenRect& own) const;
    void paintList(const ScreenRect& own, float scale, glm::vec2 pointer, PaintContext& ctx, UiMesh& out) const;

private:
    ScreenRect rowRect(const ScreenRect& list, const ScreenRect& own, int index) const;
    const Font& face(const Font& fallback) const { return font ? *font.asset : fallback; }

    bool expanded_ = false;
};

} // namespace tf
