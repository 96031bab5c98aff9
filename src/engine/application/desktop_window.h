#pragma once

#include <memory>
#include <string>

#include "engine/application/frame_pacer.h"
#include "engine/base/owner.h"

struct SDL_Window;

namespace Engine {

/// The program's window and its OpenGL ES 3 context. It shows each frame of the current runtime whose picture differs
/// from the last, and must outlive that runtime, whose textures live in the context.
class DesktopWindow final : public Owner {
public:
    /// Throws, with one line for the player, when there is no display or no OpenGL.
    DesktopWindow(const std::string& title, int width, int height);
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;
    ~DesktopWindow();

    /// Waits up to `restSeconds` for input or a wake (see `Runtime::Wake`), then until the display takes another
    /// picture; answers the seconds since the last frame.
    double WaitForFrame(double restSeconds);

    /// Passes on what has happened since the last call: input, resizing, minimising, focus and closing.
    void PollEvents();

private:
    void UpdateScreenSize();
    void UpdateRate();
    void Present();

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    FramePacer _pacer;
    /// Whether the back buffer still holds the last picture after a swap, so that a frame draws only what changed.
    bool _isPictureKept = false;
};

}  // namespace Engine
