#include "platform/ui/text3d/WorldText.h"

#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/render/TextMesh.h"
#include "platform/render/WorldSprites.h"
#include "platform/scene/Assets.h"
#include "platform/ui/text/Font.h"
#include "platform/ui/text3d/TextMeshGeometry.h"

namespace tf {

WorldText::WorldText(Runtime& runtime)
    : runtime_(runtime), assets_(runtime.service<Assets>()), sprites_(runtime.service<WorldSprites>()),
      defaultFont_(assets_) {}

const Font* WorldText::fontOf(const TextMesh& text) {
    const std::string& path = text.font;
    if (unreadable_.contains(path)) return nullptr;
    try {
        return path.empty() ? &defaultFont_.get() : assets_.load<Font>(path).get();
    } catch (const LoadError& e) {
        unreadable_.insert(path);
        runtime_.log().error(std::string("3D text \"") + text.entity().name() + "\": " + e.what());
        return nullptr;
    }
}

void WorldText::endFrame() {
    for (TextMesh* text : runtime_.scene().findObjectsOfType<TextMesh>()) {
        if (!text->enabled() || text->text.empty()) continue;
        const Font* font = fontOf(*text);
        if (!font) continue;
        for (WorldBatch& batch : textMeshBatches(*text, *font, text->transform().localToWorld()))
            sprites_.add(std::move(batch));
    }
}

} // namespace tf
