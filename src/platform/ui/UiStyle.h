// How an immediate-mode box, label, button or field looks.
#pragma once

#include "platform/core/Color.h"
#include "platform/scene/FieldCodec.h"
#include "platform/ui/draw/ColorOps.h"
#include "platform/ui/text/TextAlign.h"

namespace tf {

// How an immediate-mode box, label, button or field looks. Sizes are pixels. In files:
//   {"fontSize": 18, "textColor": "#F3EFE6", "background": "#1E2228E0", "alignment": "middleCenter",
//    "bold": false, "cornerRadius": 6, "padding": 8}
// (every key optional).
struct UiStyle {
    float fontSize = 18.0f;
    Color textColor = palette::paper;
    Color background{0.118f, 0.133f, 0.157f, 0.88f};
    TextAlign alignment = TextAlign::middleCenter;
    bool bold = false;
    float cornerRadius = 6.0f;
    float padding = 8.0f;
};

template <>
struct FieldCodec<UiStyle> {
    static void read(const Json& json, UiStyle& out, ReadContext& ctx);
    static Json write(const UiStyle& value);
};

} // namespace tf
