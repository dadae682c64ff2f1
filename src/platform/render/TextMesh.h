#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/scene/FieldCodec.h"

#include <array>
#include <string>
#include <string_view>

namespace tf {

template <class Owner>
class Reflector;

enum class TextAnchor { upperLeft, upperCenter, upperRight, middleLeft, middleCenter, middleRight, lowerLeft, lowerCenter, lowerRight };
enum class TextAlignment { left, center, right };

// Text standing in the 3D scene, laid in the entity's xy plane and facing along -z towards a
// camera in front of it. One unit of characterSize is one line of fontSize pixels at a tenth
// of a world unit each, so characterSize 1 with fontSize 10 gives lines one unit tall.
// Disabling the component hides the text; `color` is its material colour, alpha included.
class TextMesh : public Component {
public:
    std::string text;
    float characterSize = 1.0f;
    int fontSize = 40; // the glyph resolution; a size of 0 means the font's default of 40
    TextAnchor anchor = TextAnchor::middleCenter;
    TextAlignment alignment = TextAlignment::center;
    float lineSpacing = 1.0f;
    Color color;
    std::string font = "fonts/DejaVuSans-Bold.ttf";

    static void reflect(Reflector<TextMesh>& r);

    // World units per glyph pixel of fontSize, from characterSize.
    float worldUnitsPerPixel() const { return characterSize * 0.1f; }
    int effectiveFontSize() const { return fontSize > 0 ? fontSize : 40; }
};

void registerTextMeshType();

} // namespace tf

template <>
struct tf::EnumNames<tf::TextAnchor> {
    static constexpr std::array<std::string_view, 9> names{"upperLeft",  "upperCenter",  "upperRight",
                                                           "middleLeft", "middleCenter", "middleRight",
                                                           "lowerLeft",  "lowerCenter",  "lowerRight"};
};

template <>
struct tf::EnumNames<tf::TextAlignment> {
    static constexpr std::array<std::string_view, 3> names{"left", "center", "right"};
};
