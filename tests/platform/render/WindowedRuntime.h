#pragma once

#include "app/Boot.h"
#include "platform/window/GraphicsError.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace tf::test {

// A runtime with a real window over the render fixtures (or other assets), or none when no
// display opens.
inline std::unique_ptr<Runtime> openWindowedRuntime(int width, int height,
                                                    std::string assetsDir = std::string(TWOFRONTS_FIXTURES_DIR) + "/render/assets") {
    if (!std::getenv("DISPLAY")) return nullptr;
    BootOptions options;
    options.runtime.headless = false;
    options.runtime.assetsDir = std::move(assetsDir);
    options.runtime.screenWidth = width;
    options.runtime.screenHeight = height;
    options.quiet = true;
    try {
        return bootRuntime(options);
    } catch (const GraphicsError&) {
        return nullptr;
    }
}

// Runs one frame and returns what it showed.
inline Image renderFrame(Runtime& runtime) {
    Renderer& renderer = runtime.service<Renderer>();
    renderer.requestCapture();
    runtime.runFrame(1.0f / 60.0f);
    std::optional<Image> shot = renderer.takeCapture();
    EXPECT_TRUE(shot);
    return shot ? std::move(*shot) : Image{};
}

// The pixel at a screen point (pixels from the bottom-left).
inline glm::ivec4 pixelAt(const Image& image, glm::vec2 point) {
    const int x = static_cast<int>(point.x);
    const int y = image.height - 1 - static_cast<int>(point.y);
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return glm::ivec4(-1);
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4;
    return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2], image.rgba[i + 3]};
}

inline int brightness(glm::ivec4 p) { return p.r + p.g + p.b; }

} // namespace tf::test

#define TF_NEED_WINDOW(runtime)                                                                         \
    if (!(runtime)) GTEST_SKIP() << "no display to open a window on"
