#include "engine/application/desktop_window.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include <EGL/egl.h>
#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/application/frame_meter.h"
#include "engine/application/sdl_events.h"
#include "engine/graphics/rendering.h"
#include "engine/graphics/screen.h"
#include "engine/runtime/runtime.h"

namespace Engine {

namespace {

constexpr int SmallestWindowWidth = 640;
constexpr int SmallestWindowHeight = 360;

/// Made when the first window opens; it only ends a wait for events.
Uint32 wakeEvent = 0;

/// The window system may have lost what the window showed, so the next frame draws it whole.
void ForgetPictureIfLost(Uint8 windowEvent) {
    switch (windowEvent) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            Rendering::ForgetPicture();
    }
}

void PushWakeEvent() {
    FramePacer::Wake();
    SDL_Event event{};
    event.type = wakeEvent;
    SDL_PushEvent(&event);
}

[[noreturn]] void FailToOpenWindow(const std::string& reason) {
    throw std::runtime_error("cannot open a window: " + reason + " (--headless runs without one)");
}

[[noreturn]] void FailWithoutOpenGl() {
    FailToOpenWindow(std::string("OpenGL ES 3 is not available: ") + SDL_GetError());
}

/// SDL stays up until the process ends.
void StartVideo() {
    // Left to itself, SDL falls back on a driver that shows nothing, and the game would seem to hang.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
    // Under X the context comes from GLX where it gives OpenGL ES, and from EGL otherwise: a software driver over EGL
    // sends every picture whole through the display's socket, which took some 4 ms of a frame of 1280 x 720, where
    // over GLX it shares the memory of the picture with the display.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        FailToOpenWindow("there is no display");
    }
}

/// The driver is never unloaded: that gains nothing, and makes the memory that it keeps look like a leak.
void LoadOpenGl() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    if (SDL_GL_LoadLibrary(nullptr) != 0) {
        FailWithoutOpenGl();
    }
}

SDL_Window* CreateGlWindow(const std::string& title, int width, int height) {
    StartVideo();
    LoadOpenGl();
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        FailWithoutOpenGl();
    }
    SDL_SetWindowMinimumSize(window, std::min(width, SmallestWindowWidth), std::min(height, SmallestWindowHeight));
    return window;
}

/// Where the window system cannot be asked, as over GLX, two swaps tell: a back buffer that still holds the second of
/// two pictures after it has been shown keeps the picture, while one that flips holds the first, and one that is
/// made anew holds neither. The two are all but black, as the window is before its first picture.
bool IsPictureKeptAcrossSwaps(SDL_Window* window) {
    constexpr std::array<std::uint8_t, 2> Shades{1, 2};
    constexpr float ChannelSteps = 255;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    for (const std::uint8_t shade : Shades) {
        glClearColor(0, 0, static_cast<float>(shade) / ChannelSteps, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
    }
    std::array<std::uint8_t, 4> pixel{};
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    return pixel[2] == Shades.back();
}

/// Asks the driver to keep the picture in the back buffer across a swap, as a software one can for free; answers
/// whether it does. Where it does not, the picture is kept and copied in each frame.
bool KeepPictureAcrossSwaps(SDL_Window* window) {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) {
        return IsPictureKeptAcrossSwaps(window);
    }
    eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED);
    EGLint behaviour = 0;
    return eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) == EGL_TRUE &&
           behaviour == EGL_BUFFER_PRESERVED;
}

}  // namespace

DesktopWindow::DesktopWindow(const std::string& title, int width, int height)
    : _window(CreateGlWindow(title, width, height), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext) {
    if (!_context) {
        FailWithoutOpenGl();
    }
    SDL_GL_SetSwapInterval(1);
    _isPictureKept = KeepPictureAcrossSwaps(_window.get());
    UpdateScreenSize();
    UpdateRate();
    if (wakeEvent == 0) {
        wakeEvent = SDL_RegisterEvents(1);
    }
    Runtime::SetWaker(&PushWakeEvent);
    Runtime::On(FramePhase::Draw).Add(this, &DesktopWindow::Present);
}

DesktopWindow::~DesktopWindow() {
    Runtime::SetWaker(nullptr);
}

double DesktopWindow::WaitForFrame(double restSeconds) {
    if (restSeconds > 0) {
        constexpr double MillisecondsInSecond = 1000;
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(restSeconds * MillisecondsInSecond)));
    }
    return _pacer.WaitForFrame();
}

void DesktopWindow::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_WINDOWEVENT) {
            UpdateScreenSize();
            UpdateRate();
            ForgetPictureIfLost(event.window.event);
        }
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(_window.get(), &width, &height);
        ForwardSdlEvent(event, {static_cast<float>(width), static_cast<float>(height)});
    }
}

void DesktopWindow::UpdateScreenSize() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_window.get(), &width, &height);
    Screen::SetSize(width, height);
}

void DesktopWindow::UpdateRate() {
    SDL_DisplayMode mode{};
    const bool isKnown = SDL_GetWindowDisplayMode(_window.get(), &mode) == 0;
    _pacer.SetRate(isKnown ? mode.refresh_rate : 0);
}

void DesktopWindow::Present() {
    const FrameMeter::Clock::time_point start = FrameMeter::Clock::now();
    if (!Rendering::DrawFrameIfChanged(0, _isPictureKept)) {
        return;
    }
    const FrameMeter::Clock::time_point handover = FrameMeter::Clock::now();
    SDL_GL_SwapWindow(_window.get());
    _pacer.NoteHandover(FrameMeter::MillisecondsSince(handover) / 1000);
    FrameMeter::NotePicture();
    if (FrameMeter::IsOn()) {
        FrameMeter::NoteDrawing(FrameMeter::MillisecondsSince(start), Rendering::GetStatistics().DrawCalls);
    }
}

}  // namespace Engine
