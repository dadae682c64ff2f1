// Turns every shown TextMesh into glyph quads in WorldSprites, headless runs included.
#pragma once

#include "platform/core/Service.h"
#include "platform/render/WorldSprites.h"
#include "platform/ui/text/DefaultFont.h"

#include <string>
#include <unordered_map>

namespace tf {

class Assets;
class Font;
class Runtime;
class TextMesh;
struct LiveTextMeshes;

// Turns every shown TextMesh into glyph quads in WorldSprites, headless runs included. It works
// at the end of the frame, once everything has moved and before any service draws: the renderer
// may come earlier in the draw order than this service. The quads themselves are laid out only
// when WorldSprites is read, from the texts as they stand at the end of the frame (nothing moves
// them before the draw); fonts are checked at the end of every frame, so a font that cannot be
// read is reported whether or not anything draws.
class WorldText : public Service, private DeferredWorldBatches {
public:
    explicit WorldText(Runtime& runtime);

    void endFrame() override;

private:
    void makeBatches(std::vector<WorldBatch>& out) const override;
    // The text's font, or none when it cannot be read (reported once per path).
    const Font* fontOf(const TextMesh& text) const;
    bool isLastFont(const std::string& path) const { return lastFontKnown_ && path == lastFontPath_; }
    static bool shown(const TextMesh& text);
    // Whether a text shows a font never looked up. Texts whose font was looked up since it last
    // changed are settled and passed over, so a frame where no font is set costs little.
    bool newFontShown();

    Runtime& runtime_;
    Assets& assets_;
    WorldSprites& sprites_;
    DefaultFont defaultFont_;
    LiveTextMeshes& texts_;
    std::uint64_t fontsSetSeen_ = 0; // the texts' count of fonts set, as of the last frame
    // Every path looked up, with its font or none when it cannot be read.
    mutable std::unordered_map<std::string, const Font*> fonts_;
    // Most texts share one font; the last path asked about, and its font or none.
    mutable std::string lastFontPath_;
    mutable const Font* lastFont_ = nullptr;
    mutable bool lastFontKnown_ = false;
};

} // namespace tf
