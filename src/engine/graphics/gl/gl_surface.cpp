#include "engine/graphics/gl/gl_surface.h"

#include <stdexcept>
#include <string_view>
#include <utility>

#include <GLES3/gl3.h>

namespace Engine {

void GlSurface::Bind(Vector2 size) {
    if (size != _size) {
        Release();
        _size = size;
        Allocate();
    }
    BindFramebuffer(_framebuffer, size);
}

void GlSurface::Release() {
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteTextures(1, &_texture);
    *this = {};
}

void GlSurface::Allocate() {
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, static_cast<int>(_size.X), static_cast<int>(_size.Y));
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Release();
        throw std::runtime_error("The graphics driver refuses a surface of this size");
    }
}

namespace {

/// Mesa's software rasteriser keeps each picture that it was given, with a hold on every texture drawn in it, in the
/// first of its slots that is free, until it takes that slot for another picture. A picture begun while the one before
/// is still being rasterised takes a further slot, which then keeps its textures, pages long deleted among them, until
/// two pictures overlap again: maybe levels later. With that driver, drawing waits for a surface's picture before it
/// turns to another, so that all go through the one slot, where each lets go of the one before.
bool WaitsBeforeTurning() {
    static const bool waits = [] {
        const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        return renderer != nullptr && std::string_view(renderer).starts_with("llvmpipe");
    }();
    return waits;
}

}  // namespace

void BindFramebuffer(unsigned framebuffer, Vector2 size) {
    // A surface's allocation binds it too, and the driver takes that for the end of the picture before.
    static unsigned drawn = 0;
    if (framebuffer != std::exchange(drawn, framebuffer) && WaitsBeforeTurning()) {
        glFinish();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, static_cast<int>(size.X), static_cast<int>(size.Y));
}

}  // namespace Engine
