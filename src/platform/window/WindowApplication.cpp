// Links through SDL to the browser, and the screen saver held off or let be.
#include "platform/window/WindowApplication.h"

#include "platform/core/Log.h"

#include <SDL.h>

namespace tf {

WindowApplication::WindowApplication(Log& log) : Application(log) {
    holdScreen(screenKeptAwake());
}

bool WindowApplication::show(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    log().error("cannot open the link " + url + ": " + SDL_GetError());
    return false;
}

void WindowApplication::holdScreen(bool awake) {
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

} // namespace tf
