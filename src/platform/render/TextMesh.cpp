#include "platform/render/TextMesh.h"

#include "platform/scene/TypeRegistry.h"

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

void registerTextMeshType() { TypeRegistry::instance().addComponent<TextMesh>("TextMesh"); }

} // namespace tf
