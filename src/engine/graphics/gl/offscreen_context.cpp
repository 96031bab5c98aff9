#include "engine/graphics/gl/offscreen_context.h"

#include <stdexcept>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

/// Mesa, its compiler, the font library and the message bus keep some memory for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libgallium\nleak:libEGL\nleak:libGLX\nleak:libLLVM\nleak:libdbus\nleak:libfontconfig\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

namespace Engine {
namespace {

/// Opened once and never closed: unloading the driver gains nothing and is slow to undo.
EGLDisplay GetSurfacelessDisplay() {
    static const EGLDisplay display = [] {
        const EGLDisplay opened = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        return eglInitialize(opened, nullptr, nullptr) ? opened : EGL_NO_DISPLAY;
    }();
    return display;
}

}  // namespace

OffscreenContext::OffscreenContext() {
    constexpr EGLint Attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    const EGLDisplay display = GetSurfacelessDisplay();
    eglBindAPI(EGL_OPENGL_ES_API);
    _context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, Attributes);
    if (_context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context)) {
        throw std::runtime_error("Cannot draw without a window: EGL offers no OpenGL ES 3 context");
    }
}

OffscreenContext::~OffscreenContext() {
    eglMakeCurrent(GetSurfacelessDisplay(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(GetSurfacelessDisplay(), _context);
}

bool OffscreenContext::IsAnyContextCurrent() {
    return glGetString(GL_VERSION) != nullptr;
}

}  // namespace Engine
