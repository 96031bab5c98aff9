#pragma once

namespace Engine {

/// An OpenGL ES 3 context without a window or a display, current for as long as it lives.
class OffscreenContext {
public:
    /// Throws when the system has no driver for it.
    OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

    static bool IsAnyContextCurrent();

private:
    void* _context;
};

}  // namespace Engine
