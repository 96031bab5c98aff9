#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/graphics/batching/paint.h"
#include "engine/graphics/batching/vertex.h"
#include "engine/graphics/material.h"
#include "engine/graphics/textures/bitmap.h"
#include "engine/math/affine.h"

namespace Engine {

class Texture;

/// A vertex as the driver gets it, placed in pixels.
struct PackedVertex {
    Vector2 Position;
    Vector2 Uv;
    Pixel Tint;
    Pixel Veil;
};

/// One use of a material that has a program of its own.
struct MaterialUse {
    Engine::Material Material;
    Affine PixelsToWorld;
    /// Around its shapes, in pixels.
    Rect Bounds;
    bool HasShapes = false;
};

/// One shape as it was added, for telling where two pictures of a surface differ.
struct ShapeLook {
    /// Around it in pixels, as far as its effect reaches.
    Rect Bounds;
    /// Sums up everything that decides its pixels over a given picture under it, its bounds among them.
    std::uint64_t Look = 0;
    /// Its texture changed since the driver last read it, so that the same look may give other pixels.
    bool IsRepainted = false;
};

/// One draw call.
struct Batch {
    static constexpr int GridSize = 64;

    const Engine::Texture* Texture = nullptr;
    int Effect = Paint::NoEffect;
    std::vector<std::uint32_t> Indices;

    // What at least one of its shapes needs. Each costs time for every pixel, so a batch that can do without does.
    bool NeedsBlending = false;
    bool NeedsTint = false;
    bool NeedsVeil = false;
    bool NeedsMipmaps = false;
    /// Where the first shape that needs mipmaps reads the texture, to say which sprite made a large page need them.
    Rect ShrunkUv;

    /// The cells that its shapes touch, on a coarse grid over the surface: one bit a cell, one word a row.
    std::array<std::uint64_t, GridSize> Cells{};
    /// Around each of its shapes, while it has few: where two cells touch, these tell whether the shapes do. A cell
    /// is some 20 x 11 pixels on a screen of 1280 x 720, and an icon beside its count, or a caption under a row of
    /// them, shares one with them.
    std::vector<Rect> ShapeBounds;
    static constexpr size_t MostShapeBounds = 32;

    // Why it is a call of its own, for finding what breaks a batch.
    int Shapes = 0;
    /// Around its first shape, in pixels.
    Rect FirstBounds;
    /// What drew its first shape, while the batcher is told.
    std::string FirstSource;
    /// The latest earlier batch of the same texture and effect, which its first shape could not join; -1 for none.
    int Earlier = -1;
    /// The latest batch between that one and this one that its first shape overlaps.
    int Barrier = -1;
};

/// Gathers the shapes of one surface into draw calls.
///
/// A shape joins an earlier batch of its texture whenever it overlaps nothing that was batched since, which leaves the
/// picture as it would be in strict order. So a list of fifty rows, each a panel with a label, takes two calls, and
/// so do icons with their counts beside them. Overlaps are told by the rectangles around the shapes.
class Batcher {
public:
    /// Drops everything and starts a surface of `size` pixels filled with `background`.
    void Begin(Vector2 size, Color background);

    /// The number for `Paint::Effect`.
    int AddEffect(const Material& material, const Affine& pixelsToWorld);
    /// A convex polygon in pixels.
    void Add(const Texture* texture, const Paint& paint, std::span<const Vertex> corners, const Rect& bounds);
    /// While on, whoever draws names itself with `SetSource` before its shapes, for a batch that begins with one of
    /// them. Only for a description of the batches: it costs a copy of a name for each batch.
    void NameSources(bool isOn) { _isNamingSources = isOn; }
    bool IsNamingSources() const { return _isNamingSources; }
    /// The name must last until the next source.
    void SetSource(std::string_view source) { _source = source; }

    Vector2 GetSize() const { return _size; }
    Color GetBackground() const { return _background; }
    std::span<const PackedVertex> GetVertices() const { return _vertices; }
    std::span<const Batch> GetBatches() const { return _batches; }
    const MaterialUse& GetEffect(int effect) const { return _effects[effect]; }

    /// Sums up everything that decides the picture, so that a picture that is the same as before need not be drawn
    /// again. The contents of the textures are left out: see `HasUnreadTextures`.
    std::uint64_t GetFingerprint() const;
    /// Whether a texture that it draws with has changed since the driver last read it.
    bool HasUnreadTextures() const;

    /// Its shapes in the order in which they were added, each with all that decides its pixels. That takes the
    /// batches that they ended in and the effects as they ended, so call it when the surface is complete.
    /// `effectInputs` sums up what the effects read besides the surface, such as the pictures of render targets.
    std::span<const ShapeLook> SealShapes(std::uint64_t effectInputs);
    /// Whether an effect of the surface reads the picture around its shapes, which then may change where they are not.
    bool HasEffectReadingAround() const;
    /// Whether a batch may draw into `area`, in pixels: false only where it surely does not.
    bool MayReach(const Batch& batch, const Rect& area) const;
    /// Where the surface's first shape hides its background wholly, being an opaque rectangle that lies straight, as a
    /// screen's backdrop is; none where it does not. What is drawn again within it need not be cleared first.
    const std::optional<Rect>& GetBackgroundCover() const { return _backgroundCover; }

private:
    struct CellRange {
        int FirstRow;
        int LastRow;
        std::uint64_t Columns;

        bool Touches(const Batch& batch) const;
    };

    /// Whether a shape in `bounds`, in `cells`, overlaps one of the batch's.
    static bool Overlaps(const Batch& batch, const CellRange& cells, const Rect& bounds);

    CellRange GetCells(const Rect& bounds) const;
    /// Notes the shape whose corners begin at `firstVertex`, with all of its own that decides its pixels.
    void AddShape(const Texture* texture, int effect, const Rect& reach, size_t firstVertex);
    /// Answers the area in which the order of drawing matters to the effect.
    Rect ExtendEffect(int effect, const Rect& bounds);
    Batch& ChooseBatch(const Texture* texture, int effect, const CellRange& cells, const Rect& bounds);
    static std::optional<Rect> FindCover(const Texture* texture, const Paint& paint, std::span<const Vertex> corners);

    Vector2 _size;
    Color _background;
    std::vector<PackedVertex> _vertices;
    std::vector<Batch> _batches;
    std::vector<MaterialUse> _effects;
    std::vector<ShapeLook> _shapes;
    /// What decides each shape's pixels of its own, without its batch and effect.
    std::vector<std::uint64_t> _ownLooks;
    /// The batch of each shape.
    std::vector<int> _shapeBatches;
    std::optional<Rect> _backgroundCover;
    bool _isNamingSources = false;
    std::string_view _source;
};

}  // namespace Engine
