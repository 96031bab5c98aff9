#pragma once

#include <cstdint>

#include "engine/math/vector.h"

namespace Engine {

/// A texture that can be drawn into. Like every OpenGL object here, it is otherwise freed with its context.
class GlSurface {
public:
    /// Makes it the surface that is drawn into, at that size in pixels. A new size loses the contents.
    void Bind(Vector2 size);
    void Release();

    unsigned GetFramebuffer() const { return _framebuffer; }
    unsigned GetTexture() const { return _texture; }
    /// Those of its texels, none until it is first bound.
    std::int64_t CountBytes() const { return static_cast<std::int64_t>(_size.X * _size.Y) * 4; }

private:
    void Allocate();

    unsigned _framebuffer = 0;
    unsigned _texture = 0;
    Vector2 _size;
};

/// Zero is the window.
void BindFramebuffer(unsigned framebuffer, Vector2 size);

}  // namespace Engine
