// Text standing in the 3D scene.
#include "platform/render/TextMesh.h"

#include "platform/core/Runtime.h"
#include "platform/scene/TypeRegistry.h"

#include <limits>

namespace tf {

void TextMesh::reflect(Reflector<TextMesh>& r) {
    r.field("text", &TextMesh::text)
        .field("characterSize", &TextMesh::characterSize)
        .field("fontSize", &TextMesh::fontSize)
        .field("anchor", &TextMesh::anchor)
        .field("alignment", &TextMesh::alignment)
        .field("lineSpacing", &TextMesh::lineSpacing)
        .field("color", &TextMesh::color)
        .field("font", &TextMesh::font);
}

TextMesh::FontPath& TextMesh::FontPath::operator=(std::string path) {
    path_ = std::move(path);
    // Setting the same path again counts as a change too.
    ++changes_;
    if (watchedBy_) ++watchedBy_->fontsSet;
    return *this;
}

// After onDestroy this does nothing, because leave() has cleared live_.
TextMesh::~TextMesh() { leaveLive(); }

void TextMesh::onCreate() { runtime().shared<LiveTextMeshes>().join(*this); }

void TextMesh::onDestroy() { leaveLive(); }

void TextMesh::leaveLive() {
    if (live_) live_->leave(*this);
}

void LiveTextMeshes::join(TextMesh& text) {
    text.live_ = this;
    text.liveIndex_ = entries.size();
    text.font.watchedBy_ = this;
    // No font change has been dealt with yet.
    entries.push_back({&text, std::numeric_limits<std::uint64_t>::max()});
}

// With five entries and settled at 3, removing index 1 moves entry 2 to 1 and entry 4 to 2,
// leaving settled at 2.
void LiveTextMeshes::leave(TextMesh& text) {
    std::size_t hole = text.liveIndex_;
    if (hole < settled) {
        // The last settled entry fills the hole, which moves to where it was.
        --settled;
        moveEntry(settled, hole);
        hole = settled;
    }
    // The last entry fills the hole, unless the hole is the last place.
    if (hole + 1 != entries.size()) moveEntry(entries.size() - 1, hole);
    entries.pop_back();
    text.live_ = nullptr;
    text.font.watchedBy_ = nullptr;
}

// The index must lie from settled up to the last entry.
void LiveTextMeshes::settle(std::size_t index) {
    std::swap(entries[index], entries[settled]);
    entries[index].text->liveIndex_ = index;
    entries[settled].text->liveIndex_ = settled;
    ++settled;
}

void LiveTextMeshes::moveEntry(std::size_t from, std::size_t to) {
    entries[to] = entries[from];
    entries[to].text->liveIndex_ = to;
}


} // namespace tf
