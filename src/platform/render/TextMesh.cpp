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

TextMesh::~TextMesh() { leaveLive(); }

void TextMesh::onCreate() {
    live_ = &runtime().shared<LiveTextMeshes>();
    liveIndex_ = live_->entries.size();
    // No font change has been dealt with yet.
    live_->entries.push_back({this, std::numeric_limits<std::uint64_t>::max()});
}

void TextMesh::onDestroy() { leaveLive(); }

void TextMesh::leaveLive() {
    if (!live_) return;
    std::vector<LiveTextMeshes::Entry>& entries = live_->entries;
    entries[liveIndex_] = entries.back();
    entries[liveIndex_].text->liveIndex_ = liveIndex_;
    entries.pop_back();
    live_ = nullptr;
}

void registerTextMeshType() { TypeRegistry::instance().addComponent<TextMesh>("TextMesh"); }

} // namespace tf
