// Tests of the window's devices: keys, mouse and touch.
#include "platform/render/WindowedRuntime.h"
#include "platform/input/Input.h"
#include "platform/window/Window.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace tf::test {
namespace {

void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

SDL_Event key(Uint32 type, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    return e;
}

SDL_Event button(Uint32 type, Uint8 which, int x, int y, Uint32 mouse = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = which;
    e.button.x = x;
    e.button.y = y;
    e.button.which = mouse;
    return e;
}

TEST(DeviceInput, WindowEventsReachInputInOurUnits) {
    auto runtime = openWindowedRuntime(200, 100);
    TF_NEED_WINDOW(runtime);
    Input& input = runtime->service<Input>();
    runtime->runFrame(1.0f / 60.0f); // the window's own opening events, pointer included

    push(key(SDL_KEYDOWN, SDLK_a));
    push(key(SDL_KEYDOWN, SDLK_LSHIFT));
    push(key(SDL_KEYDOWN, SDLK_F3));
    push(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20));
    // A finger's pretend mouse press is left to the finger event.
    push(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 150, 50, SDL_TOUCH_MOUSEID));
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 2.0f;
    push(wheel);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 987654321;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    push(finger);
    runtime->runFrame(1.0f / 60.0f);

    for (const char* name : {"a", "left shift", "f3"}) EXPECT_TRUE(input.keyDown(name)) << name;
    EXPECT_TRUE(input.mouseButtonDown(0));
    EXPECT_FALSE(input.mouseButton(1));
    // The pointer's position is not checked here: the display's own pointer may move the mouse
    // after the pushed events. The finger below shows the flip to a bottom-left origin.
    EXPECT_EQ(input.scroll(), 2.0f);
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].id, 0);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(input.touches()[0].position, glm::vec2(100.0f, 75.0f));

    finger.type = SDL_FINGERUP;
    push(finger);
    push(key(SDL_KEYUP, SDLK_a));
    runtime->runFrame(1.0f / 60.0f);
    EXPECT_TRUE(input.keyUp("a"));
    EXPECT_TRUE(input.key("left shift"));
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
    EXPECT_FALSE(runtime->scenes().exitRequested());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    runtime->runFrame(1.0f / 60.0f);
    EXPECT_TRUE(runtime->scenes().exitRequested());
}

TEST(DeviceInput, F11AndAltEnterSwitchFullScreen) {
    auto runtime = openWindowedRuntime(200, 100);
    TF_NEED_WINDOW(runtime);
    Window& window = runtime->service<Window>();
    push(key(SDL_KEYDOWN, SDLK_F11));
    runtime->runFrame(1.0f / 60.0f);
    EXPECT_TRUE(window.fullscreen());
    push(key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT));
    runtime->runFrame(1.0f / 60.0f);
    EXPECT_FALSE(window.fullscreen());
    push(key(SDL_KEYDOWN, SDLK_RETURN));
    runtime->runFrame(1.0f / 60.0f);
    EXPECT_FALSE(window.fullscreen()) << "Enter alone is just a key";
}

} // namespace
} // namespace tf::test
