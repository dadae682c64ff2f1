// One line of typed text.
#pragma once

#include "platform/core/Color.h"
#include "platform/scene/AssetCodec.h"
#include "platform/scene/ButtonBinding.h"
#include "platform/ui/draw/ColorOps.h"
#include "platform/ui/text/Font.h"
#include "platform/ui/widgets/Selectable.h"
#include "platform/ui/widgets/UiDrawable.h"

#include <string>
#include <string_view>

namespace tf {

// One line of typed text. A press focuses it; while focused it takes keys; return, enter,
// escape or a press elsewhere lets go and calls onEndEdit. The placeholder shows while empty.
class UiInputField : public Selectable, public UiDrawable {
public:
    std::string text;
    std::string placeholder;
    int characterLimit = 0; // 0: no limit
    ButtonBinding onEndEdit;
    AssetRef<Font> font;
    float fontSize = 22.0f;
    Color textColor = palette::ink;
    Color placeholderColor{0.118f, 0.133f, 0.157f, 0.45f};

    static void reflect(Reflector<UiInputField>& r);

    bool focused() const { return focused_; }

    bool takesFocus() const override { return true; }
    void typing(const Input& input) override;
    void focusChanged(bool focused) override;
    void paint(const WidgetNode& node, PaintContext& ctx, UiMesh& out) const override;

private:
    bool focused_ = false;
};

// One line of field text in its padded box: the end shows when it is wider than the box, the
// placeholder while it is empty and not focused, and a blinking caret while focused.
struct FieldText {
    std::string_view text;
    std::string_view placeholder;
    bool focused = false;
    ScreenRect box;
    const Font* font = nullptr;
    int pixelSize = 16;
    Color textColor;
    Color placeholderColor;
};
void paintFieldText(const FieldText& field, PaintContext& ctx, UiMesh& out);

} // namespace tf
