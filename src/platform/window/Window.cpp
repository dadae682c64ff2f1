// The game's one window, titled "Two Fronts", with an OpenGL 3.3 core context.
#include "platform/window/Window.h"

#include "platform/core/Runtime.h"
#include "platform/window/GraphicsError.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

namespace tf {

namespace {
// Without a runtime folder the Wayland client library can reach no compositor, and says so on
// stderr before SDL goes on to the next driver: it is left out of the drivers SDL tries, which
// keeps the order of the rest. A driver the user names is tried as named.
void skipUnreachableVideoDrivers() {
    if (SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr) return;
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (std::getenv("XDG_RUNTIME_DIR") != nullptr || (wayland != nullptr && wayland[0] == '/')) return;
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string name = SDL_GetVideoDriver(i);
        if (name == "wayland") continue;
        if (!drivers.empty()) drivers += ',';
        drivers += name;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}
} // namespace

// Owns the SDL window and its GL context; the last of the window and the renderer to let go
// closes both.
class SdlGlSurface : public GlSurface {
public:
    explicit SdlGlSurface(const Window::Options& options) {
        skipUnreachableVideoDrivers();
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw GraphicsError(std::string("no display: ") + SDL_GetError());
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        // Multisampling happens in the renderer's own buffer, so the setting can change live.
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
        Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window_ = SDL_CreateWindow(Window::kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                                   options.size.y, flags);
        if (!window_) fail("cannot open a window");
        context_ = SDL_GL_CreateContext(window_);
        if (!context_) fail("no OpenGL 3.3 core context");
    }

    ~SdlGlSurface() override {
        if (context_) SDL_GL_DeleteContext(context_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SdlGlSurface(const SdlGlSurface&) = delete;
    SdlGlSurface& operator=(const SdlGlSurface&) = delete;

    void makeCurrent() override { SDL_GL_MakeCurrent(window_, context_); }
    void swapBuffers() override { SDL_GL_SwapWindow(window_); }
    int setSwapInterval(int refreshes) override {
        makeCurrent();
        const int wanted = refreshes < 0 ? 0 : refreshes;
        if (SDL_GL_SetSwapInterval(wanted) == 0) return wanted;
        if (wanted > 1 && SDL_GL_SetSwapInterval(1) == 0) return 1;
        return -1;
    }
    glm::ivec2 drawableSize() const override {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window_, &w, &h);
        return {w, h};
    }

    SDL_Window* window() const { return window_; }

private:
    [[noreturn]] void fail(const std::string& what) {
        const std::string reason = what + ": " + SDL_GetError();
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw GraphicsError(reason);
    }

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

Window::Window(Runtime& runtime, const Options& options)
    : runtime_(runtime), surface_(std::make_shared<SdlGlSurface>(options)), fullscreen_(options.fullscreen) {
    sizeChanged();
}

Window::~Window() = default;

std::shared_ptr<GlSurface> Window::surface() const { return surface_; }

void Window::setFullscreen(bool on) {
    if (on == fullscreen_) return;
    if (SDL_SetWindowFullscreen(surface_->window(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        runtime_.log().error(std::string("cannot switch full screen: ") + SDL_GetError());
        return;
    }
    fullscreen_ = on;
    sizeChanged();
}

glm::ivec2 Window::pixelSize() const { return surface_->drawableSize(); }

glm::vec2 Window::pixelsPerPoint() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(surface_->window(), &w, &h);
    const glm::ivec2 pixels = surface_->drawableSize();
    return {w > 0 ? static_cast<float>(pixels.x) / static_cast<float>(w) : 1.0f,
            h > 0 ? static_cast<float>(pixels.y) / static_cast<float>(h) : 1.0f};
}

void Window::sizeChanged() { runtime_.setScreenSize(surface_->drawableSize()); }

void Window::closeRequested() { runtime_.scenes().requestExit(); }

} // namespace tf
