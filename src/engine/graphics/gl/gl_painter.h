#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/graphics/batching/area_cutter.h"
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
    /// Draws only `areas` of a surface that holds the picture before, in pixels: each cleared and drawn again with
    /// the parts of the shapes that lie in it, and nothing outside, in one call for each batch that reaches any area.
    /// No area may take an effect that reads the picture around it.
    void Redraw(const Batcher& batcher, unsigned framebuffer, std::span<const Rect> areas);
    /// `picture` sums up the batcher's shapes, for `HoldsPicture`.
    void DrawToTarget(const Batcher& batcher, const RenderTarget& target, std::uint64_t picture);
    /// Whether the target's surface holds the picture drawn into it last, and that was `picture`.
    bool HoldsPicture(const RenderTarget& target, std::uint64_t picture) const;
    /// Counts the art of a target's shapes as drawn, where it keeps its picture: what they drew is read still.
    void KeepTarget(const Batcher& batcher);
    /// A picture of `size` pixels, which may be smaller than the batcher's.
    Bitmap DrawToBitmap(const Batcher& batcher, Vector2 size);

    DrawStatistics GetStatistics() const { return _statistics; }
    /// Whether it made a context of its own, as there is no window: then it draws only what is captured.
    bool HasOwnContext() const { return _ownContext != nullptr; }
    std::vector<std::string> DescribeTextures() const { return _textures.DescribeCopies(); }
    /// See `GlTextures::ReleaseHiddenSoon`.
    void ReleaseHiddenArtSoon() { _textures.ReleaseHiddenSoon(); }
    /// See `GlTextures::ReleaseHiddenLater`.
    void ReleaseHiddenArtLater() { _textures.ReleaseHiddenLater(); }

    /// A surface of its own that keeps the picture from frame to frame, at `size`, for a window that does not. A new
    /// size loses what it held.
    unsigned GetKeptPicture(Vector2 size);
    /// Copies the kept picture into a surface of its size.
    void ShowKeptPicture(unsigned framebuffer);

private:
    /// In the statistics, once the picture is drawn.
    void NoteHeldBytes();
    void BeginSurface(const Batcher& batcher, unsigned framebuffer, std::optional<Vector2> viewport);
    /// Those of the cut areas, in the background's colour, but for those within `cover`, where the first shape hides
    /// it; answers the bounds of them all.
    Rect ClearPieces(Color background, const std::optional<Rect>& cover);
    void AddPiece(const Rect& piece, Pixel color);
    void SetScissor(const Rect& area);
    void Clear(Color background);
    void DrawBatches(const Batcher& batcher, std::span<const BatchDraw> draws);
    void DrawBatch(const Batcher& batcher, const Batch& batch, const BatchDraw& draw);
    /// All of the batcher's shapes, a call for each batch.
    void Upload(const Batcher& batcher);
    void Upload(std::span<const PackedVertex> vertices, std::span<const std::uint32_t> indices);
    const GlProgram& UseProgram(const char* fragmentSource);
    void PrepareEffect(const MaterialUse& use);
    void PrepareMask(const MaterialUse& use);
    /// Copies the surface so far into `copy`, scaled to `size`, and binds that for reading.
    void CopyBehind(GlSurface& copy, Vector2 size);
    void BlurBehind(float size);
    /// Lets go of the copies behind the effects once no picture has asked for them for some frames.
    void ReleaseIdleCopies();
    void RunBlurPass(const GlSurface& from, GlSurface& to, Vector2 size, Vector2 texelStep);

    std::unique_ptr<OffscreenContext> _ownContext;
    GlTextures _textures;
    std::unordered_map<const char*, GlProgram> _programs;
    std::unique_ptr<GlProgram> _blurPass;
    GlSurface _capture;
    GlSurface _keptPicture;
    Vector2 _keptSize;
    /// Copies of the picture so far, for the effects that read what lies behind them: the swirl's is of the whole
    /// surface, some megabytes, though the effect shows for a second or two.
    GlSurface _behind;
    GlSurface _blurred;
    GlSurface _halfBlurred;
    int _framesWithoutCopies = 0;
    std::vector<std::uint32_t> _indices;
    std::vector<BatchDraw> _draws;
    std::vector<PackedVertex> _pieceVertices;
    std::vector<std::uint32_t> _pieceIndices;
    AreaCutter _cutter;

    /// The surface being drawn.
    unsigned _framebuffer = 0;
    /// The batcher's, in which the shapes are placed.
    Vector2 _size;
    /// The surface's.
    Vector2 _viewport;
    DrawStatistics _statistics;
};

}  // namespace Engine
