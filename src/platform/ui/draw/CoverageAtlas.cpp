// Packs coverage bitmaps (glyphs, corner masks) into white RGBA pages whose alpha is the coverage.
#include "platform/ui/draw/CoverageAtlas.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>

namespace tf {

namespace {
// Empty texels between bitmaps, so filtering never reads a neighbour.
constexpr int kPadding = 1;
} // namespace

// The packer keeps pointers into nodes and into itself, so a Page must not move or resize nodes
// once set up; that is why pages are held by unique_ptr.
struct CoverageAtlas::Page {
    std::shared_ptr<Image> image;
    stbrp_context packer{};
    std::vector<stbrp_node> nodes;
};

CoverageAtlas::CoverageAtlas(int pageSize) : pageSize_(pageSize) {}
CoverageAtlas::~CoverageAtlas() = default;

CoverageAtlas::Page& CoverageAtlas::newPage(int width, int height) {
    auto page = std::make_unique<Page>();
    page->image = std::make_shared<Image>();
    page->image->width = width;
    page->image->height = height;
    page->image->rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    // Color is white even where alpha is 0, so filtering at a glyph's edge blends alpha only and
    // brings in no dark fringe.
    for (std::size_t i = 0; i < page->image->rgba.size(); i += 4)
        page->image->rgba[i] = page->image->rgba[i + 1] = page->image->rgba[i + 2] = 255;
    // One node per texel of width is what the packer needs to use the full width without running
    // short.
    page->nodes.resize(static_cast<std::size_t>(width));
    stbrp_init_target(&page->packer, width, height, page->nodes.data(), width);
    pages_.push_back(std::move(page));
    return *pages_.back();
}

CoverageAtlas::Slot CoverageAtlas::add(int width, int height, const std::uint8_t* coverage) {
    stbrp_rect rect{};
    rect.w = width + kPadding;
    rect.h = height + kPadding;
    Page* target = nullptr;
    for (auto& page : pages_) {
        if (stbrp_pack_rects(&page->packer, &rect, 1) && rect.was_packed) {
            target = page.get();
            break;
        }
    }
    if (!target) {
        // Sized for the padded bitmap, so an empty page has room for it: with 512 pages, a 600 x
        // 20 bitmap gets a 601 x 512 page.
        target = &newPage(std::max(pageSize_, rect.w), std::max(pageSize_, rect.h));
        stbrp_pack_rects(&target->packer, &rect, 1);
    }
    Image& image = *target->image;
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col) {
            // Four bytes per texel, plus 3 to reach alpha.
            const std::size_t at = (static_cast<std::size_t>(rect.y + row) * static_cast<std::size_t>(image.width) +
                                    static_cast<std::size_t>(rect.x + col)) * 4 + 3;
            image.rgba[at] = coverage[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                                      static_cast<std::size_t>(col)];
        }
    ++image.revision;
    const glm::vec2 pageSize(static_cast<float>(image.width), static_cast<float>(image.height));
    Slot slot;
    slot.page = target->image;
    slot.texel = {rect.x, rect.y};
    slot.uvMin = glm::vec2(rect.x, rect.y) / pageSize;
    // Leaves the padding out: a 10 x 12 bitmap at texel (11, 0) of a 512 page ends at (21/512,
    // 12/512).
    slot.uvMax = glm::vec2(rect.x + width, rect.y + height) / pageSize;
    return slot;
}

} // namespace tf
