// Turns every shown TextMesh into glyph quads in WorldSprites, headless runs included.
#include "platform/ui/text3d/WorldText.h"

#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/Assets.h"
#include "platform/ui/text/Font.h"
#include "platform/ui/text3d/TextMeshGeometry.h"

namespace tf {

WorldText::WorldText(Runtime& runtime)
    : runtime_(runtime), assets_(runtime.service<Assets>()), sprites_(runtime.service<WorldSprites>()),
      defaultFont_(assets_), texts_(runtime.shared<LiveTextMeshes>()) {}

const Font* WorldText::fontOf(const TextMesh& text) const {
    const std::string& path = text.font;
    if (isLastFont(path)) return lastFont_;
    lastFontPath_ = path;
    lastFontKnown_ = true;
    // Loaded fonts stay with the assets, so a path is looked up once.
    const auto [known, fresh] = fonts_.try_emplace(path, nullptr);
    if (fresh) try {
            known->second = path.empty() ? &defaultFont_.get() : assets_.load<Font>(path).get();
        } catch (const LoadError& e) {
            runtime_.log().error(std::string("3D text \"") + text.entity().name() + "\": " + e.what());
        }
    lastFont_ = known->second;
    return lastFont_;
}

bool WorldText::shown(const TextMesh& text) { return text.enabled() && !text.text.empty(); }

void WorldText::endFrame() {
    // Fonts are loaded now so a missing one is reported even when nothing draws. Only a frame
    // that shows a new font walks the scene, so that fonts load and are reported in its order.
    // Texts mostly share one font, so the cheap question whether it is the last one looked up
    // comes first.
    if (newFontShown())
        runtime_.scene().forEachObjectOfType<TextMesh>([this](const TextMesh& text) {
            if (!isLastFont(text.font) && shown(text)) fontOf(text);
        });
    sprites_.addDeferred(*this);
}

bool WorldText::newFontShown() {
    // A font set on any text since the last frame may be on a settled one: all are looked at.
    if (texts_.fontsSet != fontsSetSeen_) {
        fontsSetSeen_ = texts_.fontsSet;
        texts_.settled = 0;
    }
    bool any = false;
    for (std::size_t i = texts_.settled; i < texts_.entries.size(); ++i) {
        LiveTextMeshes::Entry& entry = texts_.entries[i];
        const TextMesh& text = *entry.text;
        if (text.font.changes() == entry.fontChangesSeen) {
            texts_.settle(i);
            continue;
        }
        // A text that is not shown yet is looked at again each frame until it is.
        if (!shown(text) || !text.entity().activeInHierarchy()) continue;
        if (isLastFont(text.font) || fonts_.contains(text.font)) {
            entry.fontChangesSeen = text.font.changes();
            texts_.settle(i);
        } else {
            any = true;
        }
    }
    return any;
}

void WorldText::makeBatches(std::vector<WorldBatch>& out) const {
    for (const TextMesh* text : runtime_.scene().findObjectsOfType<TextMesh>()) {
        if (!shown(*text)) continue;
        const Font* font = fontOf(*text);
        if (!font) continue;
        for (WorldBatch& batch : textMeshBatches(*text, *font, text->transform().localToWorld()))
            out.push_back(std::move(batch));
    }
}

} // namespace tf
