// The glyph quads of a 3D text, placed by its anchor.
#pragma once

#include "platform/render/WorldSprites.h"

#include <glm/glm.hpp>

#include <vector>

namespace tf {

class Font;
class TextMesh;

// The glyph quads of a 3D text, placed by its anchor, in the entity's xy plane: x to the right,
// y up, read from the -z side, that is by a camera looking along the entity's +z. A text turned
// 90 degrees about x therefore lies flat on the ground and reads from above, top towards +z.
// Glyphs are baked at the text's font size and scaled by worldUnitsPerPixel(); one batch per
// atlas page, in reading order. Nothing for empty text.
std::vector<WorldBatch> textMeshBatches(const TextMesh& text, const Font& font, const glm::mat4& localToWorld);

} // namespace tf
