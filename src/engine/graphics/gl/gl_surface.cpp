#include "engine/graphics/gl/gl_surface.h"

#include <stdexcept>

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

void BindFramebuffer(unsigned framebuffer, Vector2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, static_cast<int>(size.X), static_cast<int>(size.Y));
}

}  // namespace Engine
