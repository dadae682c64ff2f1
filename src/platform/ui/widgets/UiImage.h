// A picture or a flat panel filling the widget's rectangle.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/render/Image.h"
#include "platform/scene/AssetCodec.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/draw/FillClip.h"
#include "platform/ui/widgets/UiDrawable.h"

namespace tf {

template <>
struct EnumNames<FillMethod> {
    static constexpr std::array<std::string_view, 3> names{"horizontal", "vertical", "radial360"};
};
template <>
struct EnumNames<FillOrigin> {
    static constexpr std::array<std::string_view, 4> names{"bottom", "right", "top", "left"};
};

// A picture or a flat panel filling the widget's rectangle. Without a sprite it is a panel in
// its colour, with rounded corners of cornerRadius canvas units; a sprite is drawn whole, tinted
// by the colour. fillAmount below 1 shows only part of it (bars, charge rings).
class UiImage : public Component, public UiDrawable {
public:
    AssetRef<Image> sprite;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float fillAmount = 1.0f;
    FillMethod fillMethod = FillMethod::horizontal;
    FillOrigin fillOrigin = FillOrigin::bottom;
    bool fillClockwise = true;
    float cornerRadius = 0.0f;
    bool raycastTarget = true;

    static void reflect(Reflector<UiImage>& r);

    void paint(const WidgetNode& node, PaintContext& ctx, UiMesh& out) const override;
    bool stopsPointer() const override { return raycastTarget; }
};

} // namespace tf
