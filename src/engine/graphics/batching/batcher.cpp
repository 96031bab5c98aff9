/*
 * Gathers the shapes of a picture into batches while keeping overlapping shapes in their drawing
 * order. Begin resets the state; then Add takes the shapes in order, picks a batch for each
 * through ChooseBatch, and records the cells and bounds that later shapes are tested against. An
 * effect must be registered with AddEffect before a shape names its index. GetFingerprint and
 * SealShapes belong after the last Add, because a later shape can still change its batch's flags
 * and its effect's bounds.
 */
#include "engine/graphics/batching/batcher.h"

#include <algorithm>
#include <cstring>

#include "engine/graphics/textures/texture.h"

namespace Engine {
namespace {

/// Plain filtering looks clean until a pixel spans two texels.
bool IsShrunkByHalf(const Texture& texture, std::span<const Vertex> corners) {
    const Vector2 size(texture.GetWidth(), texture.GetHeight());
    const auto isShrunk = [&](const Vertex& from, const Vertex& to) {
        // Compares squares, so a factor of two becomes 4. An edge of 100 texels over 40 pixels
        // counts, as 10000 > 6400; over 50 pixels it does not, as 10000 is not more than 10000.
        return ((to.Uv - from.Uv) * size).SquaredLength() > 4 * (to.Position - from.Position).SquaredLength();
    };
    return isShrunk(corners[0], corners[1]) || isShrunk(corners[1], corners[2]);
}

/// Mixes plain values, which have no padding, into a sum that tells pictures apart.
class FingerprintMixer {
public:
    // Reads raw bytes, eight at a time, with the rest padded by zeros. A type with padding would
    // bring in bytes of no set value, and equal pictures could then differ.
    template <class Value>
    void AddAll(std::span<const Value> values) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(values.data());
        const size_t size = values.size_bytes();
        size_t offset = 0;
        for (; offset + sizeof(std::uint64_t) <= size; offset += sizeof(std::uint64_t)) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes + offset, sizeof(word));
            Mix(word);
        }
        std::uint64_t tail = 0;
        if (offset < size) {
            std::memcpy(&tail, bytes + offset, size - offset);
        }
        Mix(tail);
        // So that lists that differ only by trailing zeros, or an empty one, still count apart.
        Mix(size);
    }

    // Mixes the values one by one, so their order counts. A pointer counts by its address and not
    // by what it points to.
    template <class... Values>
    void Add(const Values&... values) {
        (AddAll(std::span<const Values>(&values, 1)), ...);
    }

    std::uint64_t Get() const { return _sum; }

private:
    void Mix(std::uint64_t word) {
        constexpr std::uint64_t Multiplier = 0x9E3779B97F4A7C15;
        constexpr int Shift = 29;
        // A product carries bits only upwards, so the shift after it brings the high ones back
        // down to affect the next round.
        _sum = (_sum ^ word) * Multiplier;
        _sum ^= _sum >> Shift;
    }

    std::uint64_t _sum = 0;
};

void AddMaterial(FingerprintMixer& mixer, const Material& material) {
    mixer.Add(material.GetShader());
    for (const std::string_view property : material.GetSetProperties()) {
        const Vector4 numbers = material.GetVector(property);
        mixer.AddAll(std::span(property));
        mixer.Add(numbers.X, numbers.Y, numbers.Z, numbers.W, material.GetTexture(property));
    }
}

// Shapes with these effects are taken to reach the whole surface, which ExtendEffect returns for
// them.
bool ReadsAround(const Material& material) {
    return material.GetShader() == Shader::Blur || material.GetShader() == Shader::Swirl;
}

void AddEffectUse(FingerprintMixer& mixer, const MaterialUse& use) {
    AddMaterial(mixer, use.Material);
    const Affine& place = use.PixelsToWorld;
    mixer.Add(place.XAxis, place.YAxis, place.Origin, use.Bounds.Min, use.Bounds.Max);
}

/// The bounds of one of the corners' points: `&Vertex::Position` or `&Vertex::Uv`.
Rect BoundsOf(std::span<const Vertex> corners, Vector2 Vertex::* point) {
    // Starts from a real corner, so the list must not be empty; starting from zero would pull the
    // origin into the bounds.
    Rect bounds{corners[0].*point, corners[0].*point};
    for (const Vertex& corner : corners) {
        bounds = bounds.Including(corner.*point);
    }
    return bounds;
}

}  // namespace

void Batcher::Begin(Vector2 size, Color background) {
    _size = size;
    _background = background;
    _vertices.clear();
    _batches.clear();
    _effects.clear();
    _shapes.clear();
    _ownLooks.clear();
    _shapeBatches.clear();
    _backgroundCover.reset();
}

// Textures count by address only, so new content in the same texture leaves the sum as it was;
// HasUnreadTextures tells of that.
std::uint64_t Batcher::GetFingerprint() const {
    FingerprintMixer mixer;
    mixer.Add(_size, _background.R, _background.G, _background.B, _background.A);
    mixer.AddAll(std::span(_vertices));
    for (const Batch& batch : _batches) {
        mixer.Add(batch.Texture, batch.Effect, batch.NeedsBlending, batch.NeedsTint, batch.NeedsVeil,
                  batch.NeedsMipmaps);
        mixer.AddAll(std::span(batch.Indices));
    }
    for (const MaterialUse& use : _effects) {
        AddEffectUse(mixer, use);
    }
    return mixer.Get();
}

// Builds each look afresh from the stored own look, so calling it again does not pile up. The
// returned span views the shape list, which the next Begin clears.
std::span<const ShapeLook> Batcher::SealShapes(std::uint64_t effectInputs) {
    std::vector<std::uint64_t> effectLooks;
    for (const MaterialUse& use : _effects) {
        FingerprintMixer mixer;
        AddEffectUse(mixer, use);
        // Goes only into the looks of shapes with an effect, so a change in these inputs leaves
        // plain shapes alone.
        mixer.Add(effectInputs);
        effectLooks.push_back(mixer.Get());
    }
    for (size_t index = 0; index < _shapes.size(); ++index) {
        // The lists of shapes, own looks and shape batches run in parallel, one entry for each
        // Add.
        const Batch& batch = _batches[_shapeBatches[index]];
        FingerprintMixer mixer;
        // The program and the sampling of its batch may round its pixels otherwise.
        mixer.Add(_ownLooks[index], batch.NeedsBlending, batch.NeedsTint, batch.NeedsVeil, batch.NeedsMipmaps);
        if (batch.Effect != Paint::NoEffect) {
            mixer.Add(effectLooks[batch.Effect]);
        }
        _shapes[index].Look = mixer.Get();
        _shapes[index].IsRepainted = batch.Texture && batch.Texture->HasUnreadChanges();
    }
    return _shapes;
}

bool Batcher::HasEffectReadingAround() const {
    // An effect that was registered but that no shape has used does not count.
    return std::ranges::any_of(_effects,
                               [](const MaterialUse& use) { return use.HasShapes && ReadsAround(use.Material); });
}

bool Batcher::MayReach(const Batch& batch, const Rect& area) const {
    return Overlaps(batch, GetCells(area), area);
}

bool Batcher::HasUnreadTextures() const {
    return std::ranges::any_of(_batches,
                               [](const Batch& batch) { return batch.Texture && batch.Texture->HasUnreadChanges(); });
}

// The index returned is what Paint::Effect refers to until the next Begin. Registering the same
// material twice gives two indices, whose shapes never share a batch.
int Batcher::AddEffect(const Material& material, const Affine& pixelsToWorld) {
    _effects.push_back({material, pixelsToWorld});
    return static_cast<int>(_effects.size()) - 1;
}

void Batcher::Add(const Texture* texture, const Paint& paint, std::span<const Vertex> corners, const Rect& bounds) {
    // Only the first shape lies directly on the background, so it alone is tested for covering it.
    if (_shapes.empty()) {
        _backgroundCover = FindCover(texture, paint, corners);
    }
    const bool isEffect = paint.Effect != Paint::NoEffect;
    const Rect reach = isEffect ? ExtendEffect(paint.Effect, bounds) : bounds;
    const CellRange cells = GetCells(reach);
    Batch& batch = ChooseBatch(texture, paint.Effect, cells, reach);
    // The reference stays good through the rest of this method because nothing below adds a batch.
    _shapeBatches.push_back(static_cast<int>(&batch - _batches.data()));
    if (batch.Shapes++ == 0) {
        batch.FirstBounds = bounds;
        batch.FirstSource = _source;
    }
    for (int row = cells.FirstRow; row <= cells.LastRow; ++row) {
        batch.Cells[row] |= cells.Columns;
    }
    // Exact bounds are kept only while the shapes are few. One shape too many drops the whole
    // list, and Overlaps then goes by the cells alone.
    if (batch.Shapes <= static_cast<int>(Batch::MostShapeBounds)) {
        batch.ShapeBounds.push_back(reach);
    } else {
        batch.ShapeBounds.clear();
    }

    const auto first = static_cast<std::uint32_t>(_vertices.size());
    for (std::uint32_t corner = 2; corner < corners.size(); ++corner) {
        // A fan around the first corner: a quad whose vertices start at 8 gives (8, 9, 10) and (8,
        // 10, 11).
        batch.Indices.insert(batch.Indices.end(), {first, first + corner - 1, first + corner});
    }
    const Pixel veil = Pixel::From(paint.Veil);
    for (const Vertex& corner : corners) {
        Pixel tint = Pixel::From(corner.Tint * paint.Tint);
        // With alpha multiplied in, a colour that hides nothing is added light.
        tint.A = paint.IsAdditive ? 0 : tint.A;
        // The flags only ever turn on, so one translucent or tinted corner sets them for the whole
        // batch.
        batch.NeedsBlending |= tint.A != 255;
        batch.NeedsTint |= tint != Pixel{255, 255, 255, 255};
        _vertices.push_back({corner.Position, corner.Uv, tint, veil});
    }

    batch.NeedsBlending |= isEffect || (texture && !texture->IsOpaque());
    batch.NeedsVeil |= veil.A != 0;
    // Must follow the loop above, as it hashes the vertices from `first` to the end of the list.
    AddShape(texture, paint.Effect, reach, first);
    // Only the first shrunk shape of a batch gets here, so ShrunkUv holds the bounds of that one
    // alone.
    if (!batch.NeedsMipmaps && texture && IsShrunkByHalf(*texture, corners)) {
        batch.NeedsMipmaps = true;
        batch.ShrunkUv = BoundsOf(corners, &Vertex::Uv);
    }
}

void Batcher::AddShape(const Texture* texture, int effect, const Rect& reach, size_t firstVertex) {
    FingerprintMixer mixer;
    mixer.Add(texture, effect, reach.Min, reach.Max);
    // Mixes the vertices but not their place in the list, so a shape keeps its own look when
    // others are added before it.
    mixer.AddAll(std::span<const PackedVertex>(_vertices).subspan(firstVertex));
    _ownLooks.push_back(mixer.Get());
    _shapes.push_back({.Bounds = reach});
}

/// Whatever the driver's blending, an opaque texel drawn over the background leaves nothing of it.
std::optional<Rect> Batcher::FindCover(const Texture* texture, const Paint& paint, std::span<const Vertex> corners) {
    const bool isOpaque = paint.Effect == Paint::NoEffect && !paint.IsAdditive && (!texture || texture->IsOpaque()) &&
                          std::ranges::all_of(corners, [&](const Vertex& corner) {
                              return Pixel::From(corner.Tint * paint.Tint).A == 255;
                          });
    if (!isOpaque || corners.size() != 4) {
        return std::nullopt;
    }
    const Rect bounds = BoundsOf(corners, &Vertex::Position);
    // Four corners on the four corners of the bounds make the rectangle itself.
    unsigned cornersMet = 0;
    for (const Vertex& corner : corners) {
        const bool isLeft = corner.Position.X == bounds.Min.X;
        const bool isBottom = corner.Position.Y == bounds.Min.Y;
        if ((!isLeft && corner.Position.X != bounds.Max.X) || (!isBottom && corner.Position.Y != bounds.Max.Y)) {
            return std::nullopt;
        }
        // Each corner sets its own bit: 1 for bottom left, 2 for bottom right, 4 for top left, 8
        // for top right. A repeated corner or a rectangle without width leaves a bit unset and
        // fails the test below.
        cornersMet |= 1U << ((isLeft ? 0 : 1) + (isBottom ? 0 : 2));
    }
    constexpr unsigned AllCorners = 0b1111;
    return cornersMet == AllCorners ? std::optional(bounds) : std::nullopt;
}

// Each row is a mask with a bit for each column, so one AND tests all the columns of a row.
bool Batcher::CellRange::Touches(const Batch& batch) const {
    for (int row = FirstRow; row <= LastRow; ++row) {
        if ((batch.Cells[row] & Columns) != 0) {
            return true;
        }
    }
    return false;
}

bool Batcher::Overlaps(const Batch& batch, const CellRange& cells, const Rect& bounds) {
    if (!cells.Touches(batch)) {
        return false;
    }
    // With the exact bounds dropped, a shared cell counts as an overlap. This may split a batch
    // needlessly but never lets a shape slip under one that it covers.
    if (batch.Shapes > static_cast<int>(Batch::MostShapeBounds)) {
        return true;
    }
    return std::ranges::any_of(batch.ShapeBounds, [&](const Rect& shape) { return shape.Overlaps(bounds); });
}

Batcher::CellRange Batcher::GetCells(const Rect& bounds) const {
    constexpr int Last = Batch::GridSize - 1;
    const auto cellOf = [](float pixel, float extent) {
        // Limited before the cast, so that a shape beyond the surface falls into the border cells
        // and a huge coordinate cannot overflow the int.
        return pixel > 0 ? static_cast<int>(std::min<float>(pixel / extent * Batch::GridSize, Last)) : 0;
    };
    const std::uint64_t fromLeft = ~std::uint64_t{0} << cellOf(bounds.Min.X, _size.X);
    const std::uint64_t upToRight = ~std::uint64_t{0} >> (Last - cellOf(bounds.Max.X, _size.X));
    // Keeps the bits from the left column to the right one: with 64 columns, columns 2 to 4 give
    // 0b11100.
    return {cellOf(bounds.Min.Y, _size.Y), cellOf(bounds.Max.Y, _size.Y), fromLeft & upToRight};
}

Rect Batcher::ExtendEffect(int effect, const Rect& bounds) {
    MaterialUse& use = _effects[effect];
    // The first shape sets the bounds outright, and later ones grow them. These stay the shapes'
    // own bounds even when the reach returned is the whole surface.
    use.Bounds = use.HasShapes ? use.Bounds.Including(bounds.Min).Including(bounds.Max) : bounds;
    use.HasShapes = true;
    return ReadsAround(use.Material) ? Rect{{}, _size} : bounds;
}

/// The earliest batch of its kind that the shape can join, which leaves the later ones clear for the shapes to come:
/// so the second of two groups that each lay icons over a frame joins the first group's calls, rather than
/// alternating with them.
Batch& Batcher::ChooseBatch(const Texture* texture, int effect, const CellRange& cells, const Rect& bounds) {
    const auto isOfKind = [&](const Batch& batch) { return batch.Texture == texture && batch.Effect == effect; };
    int joinable = -1;
    int barrier = static_cast<int>(_batches.size()) - 1;
    // Walks back from the newest batch, and each match replaces a later one. The kind is tested
    // before the overlap, so a shape may join the very batch that it overlaps: its triangles go at
    // the end and still draw on top.
    for (; barrier >= 0; --barrier) {
        if (isOfKind(_batches[barrier])) {
            joinable = barrier;
        }
        if (Overlaps(_batches[barrier], cells, bounds)) {
            break;
        }
    }
    if (joinable >= 0) {
        return _batches[joinable];
    }
    // Looks past the barrier for the nearest batch of this kind, to record what kept the shape
    // from joining it. With frames in batch 0 and icons in batch 1, a frame over an icon opens
    // batch 2 with Earlier 0 and Barrier 1.
    int earlier = barrier - 1;
    while (earlier >= 0 && !isOfKind(_batches[earlier])) {
        --earlier;
    }
    // May move the whole list, so a reference to a batch from an earlier call must not be kept.
    Batch& batch = _batches.emplace_back(texture, effect);
    if (earlier >= 0) {
        batch.Earlier = earlier;
        batch.Barrier = barrier;
    }
    return batch;
}

}  // namespace Engine
