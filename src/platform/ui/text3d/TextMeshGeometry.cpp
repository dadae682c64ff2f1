// The glyph quads of a 3D text, placed by its anchor.
#include "platform/ui/text3d/TextMeshGeometry.h"

#include "platform/render/TextMesh.h"
#include "platform/ui/text/Font.h"
#include "platform/ui/text/TextLayout.h"

#include <glm/gtc/matrix_transform.hpp>

namespace tf {

namespace {

// The layout aligns lines; the top row keeps the block hanging below the origin.
TextAlign lineAlignment(TextAlignment alignment) { return static_cast<TextAlign>(static_cast<int>(alignment)); }

// Both enumerations list rows then columns in the same order.
TextAlign anchorAlignment(TextAnchor anchor) { return static_cast<TextAlign>(static_cast<int>(anchor)); }

// Since y points up here, the top of the glyph's image goes with max.y. The two triangles share
// the diagonal from bottom left to top right.
void addQuad(WorldBatch& batch, const glm::mat4& toWorld, glm::vec2 min, glm::vec2 max, glm::vec2 uvTopLeft,
             glm::vec2 uvBottomRight, const Color& color) {
    const auto at = [&](float x, float y) { return glm::vec3(toWorld * glm::vec4(x, y, 0.0f, 1.0f)); };
    const WorldVertex bottomLeft{at(min.x, min.y), {uvTopLeft.x, uvBottomRight.y}, color};
    const WorldVertex topLeft{at(min.x, max.y), uvTopLeft, color};
    const WorldVertex topRight{at(max.x, max.y), {uvBottomRight.x, uvTopLeft.y}, color};
    const WorldVertex bottomRight{at(max.x, min.y), uvBottomRight, color};
    batch.triangles.insert(batch.triangles.end(), {bottomLeft, topLeft, topRight, bottomLeft, topRight, bottomRight});
}

} // namespace

std::vector<WorldBatch> textMeshBatches(const TextMesh& text, const Font& font, const glm::mat4& localToWorld) {
    std::vector<WorldBatch> batches;
    if (text.text.empty()) return batches;
    const TextSettings settings{&font, Font::clampPixelSize(static_cast<float>(text.effectiveFontSize())),
                                lineAlignment(text.alignment), false, text.lineSpacing};
    // Laid out around a point: lines align on x = 0 and the block hangs below y = 0.
    const TextLayout layout = layoutText(text.text, settings, ScreenRect{});
    const TextAlign anchor = anchorAlignment(text.anchor);
    const glm::vec2 toAnchor(layout.size.x * (horizontalFactor(settings.alignment) - horizontalFactor(anchor)),
                             layout.size.y * verticalFactor(anchor));
    const float unitsPerPixel = text.worldUnitsPerPixel();
    const glm::mat4 toWorld = glm::translate(glm::scale(localToWorld, glm::vec3(unitsPerPixel, unitsPerPixel, 1.0f)),
                                             glm::vec3(toAnchor, 0.0f));

    for (const GlyphQuad& g : layout.glyphs) {
        if (batches.empty() || batches.back().image != g.page) batches.push_back({g.page, {}, {}});
        addQuad(batches.back(), toWorld, g.min, g.max, g.uvMin, g.uvMax, text.color);
    }
    return batches;
}

} // namespace tf
