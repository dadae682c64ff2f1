// Packs coverage bitmaps (glyphs, corner masks) into white RGBA pages whose alpha is the coverage.
#pragma once

#include "platform/render/Image.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace tf {

// Packs coverage bitmaps (glyphs, corner masks) into white RGBA pages whose alpha is the
// coverage. Pages never change size once made, so coordinates handed out stay valid for the
// whole frame; a full page is followed by a new one. Every change bumps the page's revision.
class CoverageAtlas {
public:
    struct Slot {
        std::shared_ptr<const Image> page;
        glm::ivec2 texel{0};  // top-left texel of the bitmap on its page
        glm::vec2 uvMin{0.0f}; // top-left corner, v = 0 at the page's top row
        glm::vec2 uvMax{0.0f}; // bottom-right corner
    };

    explicit CoverageAtlas(int pageSize = 512);
    ~CoverageAtlas();
    CoverageAtlas(const CoverageAtlas&) = delete;
    CoverageAtlas& operator=(const CoverageAtlas&) = delete;

    // Copies a width x height coverage bitmap (rows top first) in; bitmaps larger than a page
    // get a page of their own.
    Slot add(int width, int height, const std::uint8_t* coverage);

private:
    struct Page;
    Page& newPage(int width, int height);

    int pageSize_;
    std::vector<std::unique_ptr<Page>> pages_;
};

} // namespace tf
