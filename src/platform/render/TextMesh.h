// Text standing in the 3D scene.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/scene/FieldCodec.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

template <class Owner>
class Reflector;
struct LiveTextMeshes;

enum class TextAnchor { upperLeft, upperCenter, upperRight, middleLeft, middleCenter, middleRight, lowerLeft, lowerCenter, lowerRight };
enum class TextAlignment { left, center, right };

// Text standing in the 3D scene, laid in the entity's xy plane and facing along -z towards a
// camera in front of it. One unit of characterSize is one line of fontSize pixels at a tenth
// of a world unit each, so characterSize 1 with fontSize 10 gives lines one unit tall.
// Disabling the component hides the text; `color` is its material colour, alpha included.
class TextMesh : public Component {
public:
    // A font path that counts the times it is set, so that the fonts of many texts can be
    // watched every frame without comparing paths.
    class FontPath {
    public:
        FontPath(std::string path = {}) : path_(std::move(path)) {}
        FontPath(const FontPath& other) : path_(other.path_) {}
        FontPath& operator=(const FontPath& other) { return *this = other.path_; }
        FontPath& operator=(std::string path);
        operator const std::string&() const { return path_; }
        const std::string& path() const { return path_; }
        std::uint64_t changes() const { return changes_; }

    private:
        friend struct LiveTextMeshes;
        std::string path_;
        std::uint64_t changes_ = 0;
        LiveTextMeshes* watchedBy_ = nullptr; // while its text is live; a copy is not watched
    };

    std::string text;
    float characterSize = 1.0f;
    int fontSize = 40; // the glyph resolution; a size of 0 means the font's default of 40
    TextAnchor anchor = TextAnchor::middleCenter;
    TextAlignment alignment = TextAlignment::center;
    float lineSpacing = 1.0f;
    Color color;
    FontPath font{"fonts/DejaVuSans-Bold.ttf"};

    static void reflect(Reflector<TextMesh>& r);

    TextMesh() = default;
    ~TextMesh() override;
    void onCreate() override;
    void onDestroy() override;

    // World units per glyph pixel of fontSize, from characterSize.
    float worldUnitsPerPixel() const { return characterSize * 0.1f; }
    int effectiveFontSize() const { return fontSize > 0 ? fontSize : 40; }

private:
    friend struct LiveTextMeshes;
    void leaveLive();

    LiveTextMeshes* live_ = nullptr; // from onCreate to onDestroy
    std::size_t liveIndex_ = 0;
};

// The texts of a runtime from their onCreate to their onDestroy: for a service that looks at
// the texts' fonts each frame without walking the scene. Each entry holds the count of font
// changes that service has dealt with. The entries before `settled` show a font it has dealt
// with and need no look until a font is set on any live text, which `fontsSet` counts.
struct LiveTextMeshes {
    struct Entry {
        TextMesh* text;
        std::uint64_t fontChangesSeen;
    };
    std::vector<Entry> entries;
    std::size_t settled = 0;
    std::uint64_t fontsSet = 0;

    void join(TextMesh& text);
    void leave(TextMesh& text);
    // Moves an entry from `settled` on to the settled ones.
    void settle(std::size_t index);

private:
    void moveEntry(std::size_t from, std::size_t to);
};

} // namespace tf

template <>
struct tf::FieldCodec<tf::TextMesh::FontPath> {
    static void read(const Json& json, TextMesh::FontPath& out, ReadContext& ctx) { out = readString(json, ctx); }
    static Json write(const TextMesh::FontPath& value) { return value.path(); }
};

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
