// Pixels on the CPU side, RGBA8, first row at the top.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tf {

class Assets;

// Pixels on the CPU side, RGBA8, first row at the top. The renderer uploads an image when it is
// first drawn and again whenever its revision changes (a font atlas that grew, say).
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    unsigned revision = 0;
};

// Decodes PNG or JPEG bytes; throws LoadError naming the path on failure.
std::shared_ptr<Image> decodeImage(const std::string& path, const std::vector<std::uint8_t>& bytes);
// Registers images (textures, sprites) with the asset registry: "textures/x.png".
void addImageKind(Assets& assets);

} // namespace tf
