#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/graphics/gl/gl_program.h"
#include "engine/graphics/gl/gl_textures.h"
#include "engine/graphics/gl/offscreen_context.h"
#include "engine/graphics/rendering.h"

namespace Engine {

class Batcher;
struct Batch;
struct MaterialUse;

/// Turns batches into OpenGL calls, in the current context or else in one of its own.
///
/// It deletes nothing when it ends: its objects go with the context, which may already be gone by then.
class GlPainter {
public:
    GlPainter();

    void BeginFrame();
    /// Onto a surface of the batcher's size, or of `viewport`, into which the picture is scaled.
    void Draw(const Batcher& batcher, unsigned framebuffer, std::optional<Vector2> viewport = {});
    void DrawToTarget(const Batcher& batcher, const RenderTarget& target);
    /// A picture of `size` pixels, which may be smaller than the batcher's.
    Bitmap DrawToBitmap(const Batcher& batcher, Vector2 size);

    DrawStatistics GetStatistics() const { return _statistics; }

private:
    void Upload(const Batcher& batcher);
    const GlProgram& UseProgram(const char* fragmentSource);
    void PrepareEffect(const MaterialUse& use);
    void PrepareMask(const MaterialUse& use);
    /// Copies the surface so far into `copy`, scaled to `size`, and binds that for reading.
    void CopyBehind(GlSurface& copy, Vector2 size);
    void BlurBehind(float size);
    void RunBlurPass(const GlSurface& from, GlSurface& to, Vector2 size, Vector2 texelStep);

    std::unique_ptr<OffscreenContext> _ownContext;
    GlTextures _textures;
    std::unordered_map<const char*, GlProgram> _programs;
    std::unique_ptr<GlProgram> _blurPass;
    GlSurface _capture;
    GlSurface _behind;
    GlSurface _blurred;
    GlSurface _halfBlurred;
    std::vector<std::uint32_t> _indices;

    /// The surface being drawn.
    unsigned _framebuffer = 0;
    /// The batcher's, in which the shapes are placed.
    Vector2 _size;
    /// The surface's.
    Vector2 _viewport;
    DrawStatistics _statistics;
};

}  // namespace Engine
