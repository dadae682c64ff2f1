#pragma once

#include "platform/core/Service.h"
#include "platform/ui/text/DefaultFont.h"

#include <set>
#include <string>

namespace tf {

class Assets;
class Font;
class Runtime;
class TextMesh;
class WorldSprites;

// Turns every shown TextMesh into glyph quads in WorldSprites, headless runs included. It works
// at the end of the frame, once everything has moved and before any service draws: the renderer
// may come earlier in the draw order than this service.
class WorldText : public Service {
public:
    explicit WorldText(Runtime& runtime);

    void endFrame() override;

private:
    // The text's font, or none when it cannot be read (reported once per path).
    const Font* fontOf(const TextMesh& text);

    Runtime& runtime_;
    Assets& assets_;
    WorldSprites& sprites_;
    DefaultFont defaultFont_;
    std::set<std::string> unreadable_;
};

} // namespace tf
