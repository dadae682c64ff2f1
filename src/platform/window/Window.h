// The game's one window, titled "Two Fronts", with an OpenGL 3.3 core context.
#pragma once

#include "platform/core/Service.h"
#include "platform/window/GlSurface.h"

#include <glm/glm.hpp>

#include <memory>

namespace tf {

class Runtime;
class SdlGlSurface;

// The game's one window, titled "Two Fronts", with an OpenGL 3.3 core context. Keeps the
// runtime's screen size current and asks the game to exit when it is closed. Only runs that are not headless have one.
class Window : public Service {
public:
    static constexpr const char* kTitle = "Two Fronts";

    struct Options {
        glm::ivec2 size{1280, 720};
        bool fullscreen = false;
    };

    // Throws GraphicsError when there is no display or no OpenGL 3.3.
    Window(Runtime& runtime, const Options& options);
    ~Window() override;

    std::shared_ptr<GlSurface> surface() const;

    bool fullscreen() const { return fullscreen_; }
    void setFullscreen(bool on);
    void toggleFullscreen() { setFullscreen(!fullscreen_); }

    glm::ivec2 pixelSize() const;
    // Pixels per window point: above 1 on high-density screens.
    glm::vec2 pixelsPerPoint() const;

    // Told by the device input as the window's events come in.
    void sizeChanged();
    void closeRequested();

private:
    Runtime& runtime_;
    std::shared_ptr<SdlGlSurface> surface_;
    bool fullscreen_ = false;
};

} // namespace tf
