/*
 * Reduces a batched picture to the triangles that fall within chosen areas. Cut first makes the
 * areas disjoint, then copies the batcher's vertices and goes through the batches in order,
 * appending to the shared index and draw lists. Triangles inside one piece keep their old indices,
 * while others are clipped by Polygon, whose corners go after the copied vertices. The results
 * hold until the next Cut rebuilds them.
 */
#include "engine/graphics/batching/area_cutter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {
namespace {

/// The parts of `part` outside `hole`: at most a band below and one above it, and one on either side between them.
void AppendRemainder(const Rect& part, const Rect& hole, std::vector<Rect>& remainder) {
    if (!part.Overlaps(hole)) {
        remainder.push_back(part);
        return;
    }
    // A part from (0, 0) to (10, 10) with a hole from (4, 4) to (6, 6) gives bottom 4 and top 6.
    // The bands take Y 0 to 4 and 6 to 10 at full width, and the sides take X 0 to 4 and 6 to 10
    // between them. A hole that covers the part leaves nothing.
    const float bottom = std::max(part.Min.Y, hole.Min.Y);
    const float top = std::min(part.Max.Y, hole.Max.Y);
    if (part.Min.Y < bottom) {
        remainder.push_back({part.Min, {part.Max.X, bottom}});
    }
    if (top < part.Max.Y) {
        remainder.push_back({{part.Min.X, top}, part.Max});
    }
    if (part.Min.X < hole.Min.X) {
        remainder.push_back({{part.Min.X, bottom}, {hole.Min.X, top}});
    }
    if (hole.Max.X < part.Max.X) {
        remainder.push_back({{hole.Max.X, bottom}, {part.Max.X, top}});
    }
}

// Rounds to the nearest value: halfway from 200 to 101 is 150.5, which gives 151. A fraction from
// 0 to 1 keeps the result within a byte.
std::uint8_t Blend(std::uint8_t from, std::uint8_t to, float fraction) {
    return static_cast<std::uint8_t>(std::lround(from + (static_cast<float>(to) - from) * fraction));
}

Pixel Blend(Pixel from, Pixel to, float fraction) {
    return {Blend(from.R, to.R, fraction), Blend(from.G, to.G, fraction), Blend(from.B, to.B, fraction),
            Blend(from.A, to.A, fraction)};
}

// Orders points by X, then by Y, which gives an edge the same start whichever way a triangle walks
// it.
bool IsBefore(Vector2 first, Vector2 second) {
    return first.X < second.X || (first.X == second.X && first.Y < second.Y);
}

/// A convex polygon that keeps the side of one line after another.
class Polygon {
public:
    // At most three corners may come in, as the array has room for these and the four that CutTo
    // can add.
    explicit Polygon(std::span<const PackedVertex> corners) {
        for (const PackedVertex& corner : corners) {
            _corners[_count++] = corner;
        }
    }

    // Axis 0 is X and 1 is Y; side 1 keeps what is above the line and -1 what is below. Each cut
    // works on what the one before it left.
    void CutTo(const Rect& area) {
        KeepSide(0, area.Min.X, 1);
        KeepSide(1, area.Min.Y, 1);
        KeepSide(0, area.Max.X, -1);
        KeepSide(1, area.Max.Y, -1);
    }

    std::span<const PackedVertex> GetCorners() const { return {_corners.data(), _count}; }

private:
    static float Along(const PackedVertex& corner, int axis) {
        return axis == 0 ? corner.Position.X : corner.Position.Y;
    }

    /// Keeps the points whose `axis` is on the `side` of `line`.
    void KeepSide(int axis, float line, float side) {
        // A copy, because the loop writes the new corners over the old ones that it still reads.
        const Polygon whole = *this;
        _count = 0;
        for (size_t index = 0; index < whole._count; ++index) {
            const PackedVertex& from = whole._corners[index];
            // The last corner pairs with the first to close the outline. An empty polygon never
            // gets here, so there is no division by zero.
            const PackedVertex& to = whole._corners[(index + 1) % whole._count];
            // Depth is positive inside. For a line at 10 and side -1, X 4 has depth 6 and X 16 has
            // -6: the first is kept and the edge between them is cut.
            const float fromDepth = (Along(from, axis) - line) * side;
            const float toDepth = (Along(to, axis) - line) * side;
            if (fromDepth >= 0) {
                _corners[_count++] = from;
            }
            // Strict at both ends: a corner right on the line is kept by the test above, and
            // cutting there too would add it twice.
            if ((fromDepth < 0 && toDepth > 0) || (fromDepth > 0 && toDepth < 0)) {
                _corners[_count++] = Cut(from, to, axis, line);
            }
        }
    }

    /// Where the edge crosses the line. The same edge of two triangles, such as the diagonal of a quad, is cut from
    /// the same end in both, so that both get the very same corner and no pixel between them is lost or drawn twice.
    static PackedVertex Cut(const PackedVertex& from, const PackedVertex& to, int axis, float line) {
        const bool isForward = IsBefore(from.Position, to.Position);
        const PackedVertex& start = isForward ? from : to;
        const PackedVertex& end = isForward ? to : from;
        // The ends lie strictly on either side of the line, so the divisor is not zero. From X 4
        // to X 16, a line at 10 gives 0.5.
        const float fraction = (line - Along(start, axis)) / (Along(end, axis) - Along(start, axis));
        // Interpolation may round the corner slightly off the line, so the line's exact value is
        // then written over that coordinate.
        PackedVertex corner{LerpUnclamped(start.Position, end.Position, fraction),
                            LerpUnclamped(start.Uv, end.Uv, fraction), Blend(start.Tint, end.Tint, fraction),
                            Blend(start.Veil, end.Veil, fraction)};
        (axis == 0 ? corner.Position.X : corner.Position.Y) = line;
        return corner;
    }

    /// A triangle cut by four lines, each of which adds at most one corner.
    std::array<PackedVertex, 7> _corners;
    // Entries past the count are left over from earlier cuts and must not be read.
    size_t _count = 0;
};

}  // namespace

void AreaCutter::Cut(const Batcher& batcher, std::span<const Rect> areas) {
    SplitApart(areas);
    const std::span<const PackedVertex> vertices = batcher.GetVertices();
    // Kept in the batcher's order so that the indices of its batches stay valid here.
    _vertices.assign(vertices.begin(), vertices.end());
    _indices.clear();
    _draws.clear();
    const std::span<const Batch> batches = batcher.GetBatches();
    for (size_t index = 0; index < batches.size(); ++index) {
        const Batch& batch = batches[index];
        // Without pieces this skips every batch. MayReach can also say yes where no triangle gets
        // there; AddDraw then leaves out the empty call.
        if (std::ranges::none_of(_pieces, [&](const Rect& piece) { return batcher.MayReach(batch, piece); })) {
            continue;
        }
        if (batch.NeedsMipmaps) {
            KeepBatchWhole(batch, index);
        } else {
            CutBatch(batch, index);
        }
    }
}

// Takes from each area what earlier ones already hold. After X 0 to 10, an area of the same height
// from X 5 to 15 keeps only 10 to 15, and a repeated area keeps nothing.
void AreaCutter::SplitApart(std::span<const Rect> areas) {
    _pieces.clear();
    std::vector<Rect> parts;
    std::vector<Rect> remainder;
    for (const Rect& area : areas) {
        parts.assign(1, area);
        for (const Rect& earlier : std::span(_pieces)) {
            remainder.clear();
            for (const Rect& part : parts) {
                AppendRemainder(part, earlier, remainder);
            }
            parts.swap(remainder);
        }
        // Added only after the loop over the pieces, since growing the vector could move the
        // elements that it walks.
        _pieces.insert(_pieces.end(), parts.begin(), parts.end());
    }
}

float AreaCutter::CountPixels() const {
    float pixels = 0;
    for (const Rect& piece : _pieces) {
        pixels += piece.Width() * piece.Height();
    }
    return pixels;
}

void AreaCutter::CutBatch(const Batch& batch, size_t index) {
    const size_t first = _indices.size();
    for (size_t corner = 0; corner < batch.Indices.size(); corner += 3) {
        CutTriangle(&batch.Indices[corner]);
    }
    AddDraw(index, first, -1);
}

void AreaCutter::KeepBatchWhole(const Batch& batch, size_t index) {
    for (size_t piece = 0; piece < _pieces.size(); ++piece) {
        const size_t first = _indices.size();
        for (size_t corner = 0; corner < batch.Indices.size(); corner += 3) {
            // A triangle that reaches two pieces goes into both calls, and the scissor of each
            // shows only its share.
            if (GetBounds(&batch.Indices[corner]).Overlaps(_pieces[piece])) {
                _indices.insert(_indices.end(), &batch.Indices[corner], &batch.Indices[corner] + 3);
            }
        }
        AddDraw(index, first, static_cast<int>(piece));
    }
}

void AreaCutter::CutTriangle(const std::uint32_t* corners) {
    const Rect bounds = GetBounds(corners);
    for (const Rect& piece : _pieces) {
        if (!bounds.Overlaps(piece)) {
            continue;
        }
        if (piece.Contains(bounds.Min) && piece.Contains(bounds.Max)) {
            // Wholly within one piece, and so outside all the others.
            _indices.insert(_indices.end(), corners, corners + 3);
            return;
        }
        AddPart(corners, piece);
    }
}

void AreaCutter::AddPart(const std::uint32_t* corners, const Rect& piece) {
    // Copies of the corners, as the vertex list may move when it grows below.
    const std::array<PackedVertex, 3> triangle = {_vertices[corners[0]], _vertices[corners[1]], _vertices[corners[2]]};
    Polygon part(triangle);
    part.CutTo(piece);
    const std::span<const PackedVertex> kept = part.GetCorners();
    // The bounds can overlap a piece that the triangle itself misses, which leaves too few corners
    // to draw.
    if (kept.size() < 3) {
        return;
    }
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), kept.begin(), kept.end());
    // The part is convex, so a fan fills it: four corners from index 100 make (100, 101, 102) and
    // (100, 102, 103).
    for (std::uint32_t corner = 2; corner < kept.size(); ++corner) {
        _indices.insert(_indices.end(), {first, first + corner - 1, first + corner});
    }
}

Rect AreaCutter::GetBounds(const std::uint32_t* corners) const {
    const Vector2 first = _vertices[corners[0]].Position;
    return Rect{first, first}.Including(_vertices[corners[1]].Position).Including(_vertices[corners[2]].Position);
}

// `first` is the length of the index list before the caller appended, so the call covers just what
// was added since.
void AreaCutter::AddDraw(size_t batch, size_t first, int area) {
    if (_indices.size() > first) {
        _draws.push_back({batch, first, _indices.size() - first, area});
    }
}

}  // namespace Engine
