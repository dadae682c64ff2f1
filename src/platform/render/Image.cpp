// Pixels on the CPU side, RGBA8, first row at the top.
#include "platform/render/Image.h"

#include "platform/core/SceneManager.h"
#include "platform/scene/Assets.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#include <stb/stb_image.h>

#include <cstring>

namespace tf {

std::shared_ptr<Image> decodeImage(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    int w = 0, h = 0, channels = 0;
    // The final 4 makes stb return RGBA whatever the file holds, which the size of the copy below
    // relies on.
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!pixels) throw LoadError(path + ": not an image (" + stbi_failure_reason() + ")");
    auto image = std::make_shared<Image>();
    image->width = w;
    image->height = h;
    // Widened before multiplying, so the byte count is not computed in int.
    image->rgba.assign(pixels, pixels + static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(pixels);
    return image;
}

void addImageKind(Assets& assets) {
    assets.addKind<Image>([](Assets& a, const std::string& path) {
        const std::string text = readTextFile(a.fullPath(path));
        return decodeImage(path, std::vector<std::uint8_t>(text.begin(), text.end()));
    });
}

} // namespace tf
