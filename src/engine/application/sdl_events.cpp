/*
 * Translates SDL's events into calls on the input queue and the runtime. ForwardSdlEvent picks a
 * helper by the event's type; the helpers turn positions into screen coordinates and key codes
 * into the engine's keys. Events of other types are ignored.
 */
#include "engine/application/sdl_events.h"

#include <utility>

#include <SDL.h>

#include "engine/graphics/screen.h"
#include "engine/input/input_queue.h"
#include "engine/runtime/runtime.h"

namespace Engine {

namespace {

// Several codes may share one key, as both Enter keys do. A code that is not listed here is
// dropped.
constexpr std::pair<SDL_Keycode, Key> SdlKeys[] = {
    {SDLK_ESCAPE, Key::Escape},       {SDLK_AC_BACK, Key::Escape}, {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},      {SDLK_SPACE, Key::Space},    {SDLK_TAB, Key::Tab},
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},         {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},        {SDLK_LCTRL, Key::LeftControl},
    {SDLK_LSHIFT, Key::LeftShift},
};

/// From fractions of the window, counted from its upper left.
Vector2 WindowToScreen(float x, float y) {
    // SDL counts y downwards and the screen upwards: a y of 0.25 from the top becomes 0.75 of the
    // screen's height.
    return Vector2{x, 1 - y} * Screen::Size();
}

Vector2 MouseToScreen(int x, int y, Vector2 windowSize) {
    // The half aims at the middle of a point: in a window 100 wide, x = 0 gives 0.005 and x = 99
    // gives 0.995, the same distance from either edge.
    return WindowToScreen((x + 0.5f) / windowSize.X, (y + 0.5f) / windowSize.Y);
}

void ForwardButton(const SDL_MouseButtonEvent& event, Vector2 windowSize) {
    if (event.button == SDL_BUTTON_LEFT) {
        const auto report = event.state == SDL_PRESSED ? InputQueue::PressMouse : InputQueue::ReleaseMouse;
        report(MouseToScreen(event.x, event.y, windowSize));
    }
}

void ForwardFinger(const SDL_TouchFingerEvent& event, void (*report)(int, Vector2)) {
    // Only touch screens count. A touchpad's fingers have no place on the picture.
    if (SDL_GetTouchDeviceType(event.touchId) == SDL_TOUCH_DEVICE_DIRECT) {
        // SDL's finger ids have 64 bits; the mask keeps the low 31, so the id fits an int and is
        // never negative.
        report(static_cast<int>(event.fingerId & SDL_MAX_SINT32), WindowToScreen(event.x, event.y));
    }
}

void ForwardKey(SDL_Keycode code, void (*report)(Key)) {
    for (const auto& [known, key] : SdlKeys) {
        if (known == code) {
            report(key);
        }
    }
}

void ForwardWindowChange(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            // Presses under way are cancelled before the pause, as their releases may never reach
            // a minimised window.
            InputQueue::CancelAll();
            return Runtime::SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        // A minimised window can come back maximised, so this ends the pause as well.
        case SDL_WINDOWEVENT_MAXIMIZED:
            return Runtime::SetPaused(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return Runtime::SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return Runtime::SetFocused(false);
        case SDL_WINDOWEVENT_LEAVE:
            return InputQueue::LeaveWindow();
    }
}

}  // namespace

void ForwardSdlEvent(const SDL_Event& event, Vector2 windowSize) {
    switch (event.type) {
        case SDL_QUIT:
            return Runtime::RequestQuit();
        case SDL_WINDOWEVENT:
            return ForwardWindowChange(event.window);
        case SDL_MOUSEMOTION:
            // Mouse positions come in window points and need the window's size, whereas finger
            // positions already come as fractions of it.
            return InputQueue::MoveMouse(MouseToScreen(event.motion.x, event.motion.y, windowSize));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return ForwardButton(event.button, windowSize);
        case SDL_MOUSEWHEEL:
            // The precise amounts keep the fractions of a step that smooth wheels and touchpads
            // report.
            return InputQueue::TurnWheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN:
            return ForwardFinger(event.tfinger, InputQueue::PressFinger);
        case SDL_FINGERMOTION:
            return ForwardFinger(event.tfinger, InputQueue::MoveFinger);
        case SDL_FINGERUP:
            return ForwardFinger(event.tfinger, InputQueue::ReleaseFinger);
        case SDL_KEYDOWN:
            // SDL sends this again and again while a key is held, and the repeats are passed on
            // too.
            return ForwardKey(event.key.keysym.sym, InputQueue::PressKey);
        case SDL_KEYUP:
            return ForwardKey(event.key.keysym.sym, InputQueue::ReleaseKey);
        case SDL_TEXTINPUT:
            // Typed text comes apart from the key events, already shaped by the keyboard layout
            // and input method.
            return InputQueue::Type(event.text.text);
    }
}

}  // namespace Engine
