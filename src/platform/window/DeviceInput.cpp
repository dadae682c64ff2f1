// The window's keyboard, mouse and touch screen.
#include "platform/window/DeviceInput.h"

#include "platform/window/Window.h"

#include <SDL.h>

#include <cctype>
#include <string>

namespace tf {

namespace {

std::string keyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

int buttonNumber(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
    }
}

} // namespace

glm::vec2 DeviceInput::pixelsFromBottom(int x, int y) const {
    const glm::vec2 scale = window_.pixelsPerPoint();
    const auto height = static_cast<float>(window_.pixelSize().y);
    return {static_cast<float>(x) * scale.x, height - 1.0f - static_cast<float>(y) * scale.y};
}

glm::vec2 DeviceInput::fingerPixels(float x, float y) const {
    const glm::vec2 size(window_.pixelSize());
    return {x * size.x, (1.0f - y) * size.y};
}

int DeviceInput::fingerNumber(std::int64_t finger, bool lifted) {
    auto it = fingers_.find(finger);
    if (it == fingers_.end()) {
        const auto taken = [this](int n) {
            for (const auto& [id, used] : fingers_)
                if (used == n) return true;
            return false;
        };
        int number = 0;
        while (taken(number)) ++number;
        it = fingers_.emplace(finger, number).first;
    }
    const int number = it->second;
    if (lifted) fingers_.erase(it);
    return number;
}

void DeviceInput::poll(Input& input) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT: window_.closeRequested(); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) window_.sizeChanged();
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) window_.closeRequested();
            break;
        case SDL_KEYDOWN:
            if (e.key.repeat) break;
            if (e.key.keysym.sym == SDLK_F11 || (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)))
                window_.toggleFullscreen();
            input.pressKey(keyName(e.key.keysym.sym));
            break;
        case SDL_KEYUP: input.releaseKey(keyName(e.key.keysym.sym)); break;
        // Touches also arrive as pretend mouse events; the finger events below carry them.
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) input.moveMouse(pixelsFromBottom(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            input.moveMouse(pixelsFromBottom(e.button.x, e.button.y));
            if (e.type == SDL_MOUSEBUTTONDOWN)
                input.pressMouse(buttonNumber(e.button.button));
            else
                input.releaseMouse(buttonNumber(e.button.button));
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            input.addScroll(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                                     : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                              : TouchPhase::Moved;
            input.touch(fingerNumber(e.tfinger.fingerId, phase == TouchPhase::Ended), phase,
                        fingerPixels(e.tfinger.x, e.tfinger.y));
            break;
        }
        default: break;
        }
    }
}

} // namespace tf
