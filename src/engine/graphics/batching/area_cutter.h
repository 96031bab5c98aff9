#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/graphics/batching/batcher.h"

namespace Engine {

/// One draw call: some of one batch's triangles, among the indices of its surface.
struct BatchDraw {
    size_t Batch = 0;
    size_t First = 0;
    size_t Count = 0;
    /// The one area that the call keeps to, by a scissor; -1 where its triangles keep to the areas of themselves.
    int Area = -1;
};

/// Cuts the batches of a surface down to a few areas of it, for drawing only those areas again in one call a batch.
///
/// A scissor holds one rectangle, so drawing areas through it costs a round of calls for each; instead, each
/// triangle is cut to the areas here, and what lies outside them is left out. The areas are first made apart, as a
/// pixel that two of them shared would be drawn twice. The corners that a cut makes lie on the areas' edges, which
/// are whole pixels, so a pixel inside gets the same shapes as in the whole picture.
///
/// A batch with mipmaps is not cut: a shape drawn at half its size reads its texture just where one mipmap gives way
/// to the next, and the last bit that a cut corner may change in its texture's place would switch between them. It
/// takes a call for each area that it reaches, as before, with its triangles there whole.
class AreaCutter {
public:
    /// `areas` in pixels within the batcher's surface; they may overlap.
    void Cut(const Batcher& batcher, std::span<const Rect> areas);

    /// The areas as cut apart: they cover what `areas` did, and no two share a pixel.
    std::span<const Rect> GetPieces() const { return _pieces; }
    /// Of all the pieces together.
    float CountPixels() const;
    /// The batcher's vertices, then the corners that the cuts made.
    std::span<const PackedVertex> GetVertices() const { return _vertices; }
    std::span<const std::uint32_t> GetIndices() const { return _indices; }
    /// In the order of the batches: the calls that draw what lies in the areas.
    std::span<const BatchDraw> GetDraws() const { return _draws; }

private:
    void SplitApart(std::span<const Rect> areas);
    void CutBatch(const Batch& batch, size_t index);
    /// A call for each area that the batch reaches, of its triangles that reach it.
    void KeepBatchWhole(const Batch& batch, size_t index);
    void CutTriangle(const std::uint32_t* corners);
    /// Keeps the triangle's part within `piece`, as a fan of new corners.
    void AddPart(const std::uint32_t* corners, const Rect& piece);
    Rect GetBounds(const std::uint32_t* corners) const;
    void AddDraw(size_t batch, size_t first, int area);

    std::vector<Rect> _pieces;
    std::vector<PackedVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<BatchDraw> _draws;
};

}  // namespace Engine
