#pragma once

#include <array>
#include <cstdint>
#include <span>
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
};

/// Gathers the shapes of one surface into draw calls.
///
/// A shape joins an earlier batch of its texture whenever it overlaps nothing that was batched since, which leaves the
/// picture as it would be in strict order. So a list of fifty rows, each a panel with a label, takes two calls.
class Batcher {
public:
    /// Drops everything and starts a surface of `size` pixels filled with `background`.
    void Begin(Vector2 size, Color background);

    /// The number for `Paint::Effect`.
    int AddEffect(const Material& material, const Affine& pixelsToWorld);
    /// A convex polygon in pixels.
    void Add(const Texture* texture, const Paint& paint, std::span<const Vertex> corners, const Rect& bounds);

    Vector2 GetSize() const { return _size; }
    Color GetBackground() const { return _background; }
    std::span<const PackedVertex> GetVertices() const { return _vertices; }
    std::span<const Batch> GetBatches() const { return _batches; }
    const MaterialUse& GetEffect(int effect) const { return _effects[effect]; }

private:
    struct CellRange {
        int FirstRow;
        int LastRow;
        std::uint64_t Columns;

        bool Touches(const Batch& batch) const;
    };

    CellRange GetCells(const Rect& bounds) const;
    /// Answers the area in which the order of drawing matters to the effect.
    Rect ExtendEffect(int effect, const Rect& bounds);
    Batch& ChooseBatch(const Texture* texture, int effect, CellRange cells);

    Vector2 _size;
    Color _background;
    std::vector<PackedVertex> _vertices;
    std::vector<Batch> _batches;
    std::vector<MaterialUse> _effects;
};

}  // namespace Engine
