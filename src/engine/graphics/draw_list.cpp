/*
 * Turns sprites, nine-slices, tiles and triangles in local units into convex polygons in pixels
 * for the batcher. The Add methods break their shape into pieces that all end in AddPolygon, which
 * drops what cannot be seen, transforms, clips and passes on the rest with the current paint.
 * Transform, material and clips are state that counts for the shapes added afterwards.
 * SetTransform and SetMaterial both rebuild _localToPixels, since the material's lean is part of
 * it. Clips are stored in pixels, so a later transform does not move them.
 */
#include "engine/graphics/draw_list.h"

#include <array>

#include "engine/graphics/batching/batcher.h"
#include "engine/graphics/batching/clipped_polygon.h"
#include "engine/graphics/sprite.h"

namespace Engine {
namespace {

constexpr Rect WholeFrame{{0, 0}, {1, 1}};

Rect IntersectionOf(const Rect& first, const Rect& second) {
    // Rectangles apart give a negative width or height here, so callers ask HasArea before they
    // use the result as an area.
    return {{std::max(first.Min.X, second.Min.X), std::max(first.Min.Y, second.Min.Y)},
            {std::min(first.Max.X, second.Max.X), std::min(first.Max.Y, second.Max.Y)}};
}

bool HasArea(const Rect& rect) {
    return rect.Width() > 0 && rect.Height() > 0;
}

/// Where `point`, which lies in `from`, lies in `to`.
Vector2 MapPoint(Vector2 point, const Rect& from, const Rect& to) {
    // `from` must have a width and a height, as both are divided by.
    return to.At({(point.X - from.Min.X) / from.Width(), (point.Y - from.Min.Y) / from.Height()});
}

Rect MapRect(const Rect& rect, const Rect& from, const Rect& to) {
    return {MapPoint(rect.Min, from, to), MapPoint(rect.Max, from, to)};
}

/// The four lines that cut a length into three slices, in fractions of it.
std::array<float, 4> GetSliceLines(float firstBorder, float lastBorder, float length) {
    // Borders that do not fit shrink in proportion: 30 and 30 in a length of 40 make a room of 60
    // and lines at 0, 0.5, 0.5 and 1, leaving no middle slice. In a length of 100, borders of 10
    // and 20 give 0, 0.1, 0.8 and 1.
    const float room = std::max(std::abs(length), firstBorder + lastBorder);
    return {0, firstBorder / room, 1 - lastBorder / room, 1};
}

}  // namespace

// Until SetTransform is called, local units are world units. The first clip is the whole surface.
DrawList::DrawList(Batcher& batcher, const Affine& worldToPixels)
    : _batcher(batcher),
      _worldToPixels(worldToPixels),
      _localToPixels(worldToPixels),
      _clips{{{}, batcher.GetSize()}} {}

void DrawList::SetTransform(const Affine& localToWorld) {
    _localToWorld = localToWorld;
    UpdateLocalToPixels();
}

float DrawList::GetPixelsPerUnit() const {
    // The determinant is the factor by which areas grow, so its root is a mean scale: 2 across and
    // 8 up give 4. Mirroring turns its sign, hence the absolute value.
    return std::sqrt(std::abs(_localToPixels.Determinant()));
}

Vector2 DrawList::SnapToPixel(Vector2 local) const {
    const Vector2 pixel = _localToPixels.Apply(local);
    // Only the step to the nearest whole pixel is taken back to local units, as a direction, so
    // that the origin does not enter it.
    return local + _localToPixels.Inverse().ApplyToDirection(Vector2{std::round(pixel.X), std::round(pixel.Y)} - pixel);
}

bool DrawList::IsNamingSources() const {
    return _batcher.IsNamingSources();
}

void DrawList::NameSource(std::string_view source) {
    _batcher.SetSource(source);
}

void DrawList::SetMaterial(const Material& material, Color tint) {
    _paint = Paint::From(material, tint);
    if (Paint::NeedsOwnProgram(material)) {
        // The effect gets the world's mapping and not the local one, so it does not depend on the
        // transform of the moment.
        _paint.Effect = _batcher.AddEffect(material, _worldToPixels.Inverse());
    }
    UpdateLocalToPixels();
}

void DrawList::PushClip(const Rect& area) {
    // A turned area clips to the upright rectangle around it. Cutting it with the clip below means
    // that a nested clip can only narrow.
    _clips.push_back(IntersectionOf(_clips.back(), _localToPixels.BoundsOf(area)));
}

void DrawList::PopClip() {
    // The surface's own clip stays, as the last one is read without asking whether there is any.
    if (_clips.size() > 1) {
        _clips.pop_back();
    }
}

bool DrawList::IsInSight(const Rect& area) const {
    return HasArea(IntersectionOf(_clips.back(), _localToPixels.BoundsOf(area)));
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& area, Color color) {
    // Content is in fractions of the frame: from 0.1 to 0.9 in an area 100 wide, the quad runs
    // from 10 to 90.
    AddQuad(sprite.Atlas.Get(), {area.At(sprite.Content.Min), area.At(sprite.Content.Max)}, sprite.Uv, color);
}

void DrawList::AddNineSlice(const Sprite& sprite, const Rect& area, Color color, float borderScale) {
    if (!IsInSight(area)) {
        return;
    }
    const SpriteBorder& border = sprite.Border;
    // The same lines are taken twice, in fractions of the sprite and of the area, so that corners
    // keep their size while the middle stretches. Borders of 20 lie at 1/3 and 2/3 of a sprite 60
    // wide, but at 0.1 and 0.9 of an area 200 wide.
    const auto fromX = GetSliceLines(border.Left, border.Right, sprite.Size.X);
    const auto fromY = GetSliceLines(border.Bottom, border.Top, sprite.Size.Y);
    const auto toX = GetSliceLines(border.Left * borderScale, border.Right * borderScale, area.Width());
    const auto toY = GetSliceLines(border.Bottom * borderScale, border.Top * borderScale, area.Height());
    for (size_t y = 0; y < 3; ++y) {
        for (size_t x = 0; x < 3; ++x) {
            const Rect part{{fromX[x], fromY[y]}, {fromX[x + 1], fromY[y + 1]}};
            AddFramePart(sprite, part, {area.At({toX[x], toY[y]}), area.At({toX[x + 1], toY[y + 1]})}, color);
        }
    }
}

void DrawList::AddTiled(const Sprite& sprite, const Rect& area, Vector2 tileSize, Color color) {
    if (tileSize.X <= 0 || tileSize.Y <= 0 || !IsInSight(area)) {
        return;
    }
    // Rounded up, so that a cut tile fills the rest: 25 units with tiles of 10 take three columns,
    // the last showing the left half of its frame.
    const auto columns = static_cast<int>(std::ceil(area.Width() / tileSize.X));
    const auto rows = static_cast<int>(std::ceil(area.Height() / tileSize.Y));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Rect tile{area.Min + tileSize * Vector2(column, row),
                            area.Min + tileSize * Vector2(column + 1, row + 1)};
            const Rect shown = IntersectionOf(tile, area);
            AddFramePart(sprite, MapRect(shown, tile, WholeFrame), shown, color);
        }
    }
}

void DrawList::AddSpritePart(const Sprite& sprite, const Rect& area, std::span<const Vector2> fan, Color color) {
    for (size_t index = 2; index < fan.size(); ++index) {
        // The fan's points are fractions of the frame, and so is Content, so the cut is made
        // before texture points and colours exist. Points 0 1 2 3 give the triangles 0 1 2 and 0 2
        // 3.
        ClippedPolygon piece(std::array<Vertex, 3>{{{fan[0]}, {fan[index - 1]}, {fan[index]}}});
        piece.ClipTo(sprite.Content);
        for (Vertex& corner : piece.GetCorners()) {
            // The new corner is complete before it is assigned, so both uses of the position still
            // read the fraction.
            corner = {area.At(corner.Position), MapPoint(corner.Position, sprite.Content, sprite.Uv), color};
        }
        AddPolygon(sprite.Atlas.Get(), piece.GetCorners());
    }
}

void DrawList::AddQuad(const Texture* texture, const Rect& area, const Rect& uv, Color color) {
    std::array<Vertex, 4> corners{{{area.Min, uv.Min, color},
                                   {{area.Max.X, area.Min.Y}, {uv.Max.X, uv.Min.Y}, color},
                                   {area.Max, uv.Max, color},
                                   {{area.Min.X, area.Max.Y}, {uv.Min.X, uv.Max.Y}, color}}};
    AddPolygon(texture, corners);
}

void DrawList::AddTriangles(const Texture* texture, std::span<const Vertex> vertices,
                            std::span<const std::uint16_t> indices) {
    for (size_t index = 0; index + 2 < indices.size(); index += 3) {
        // Copies, as AddPolygon overwrites the positions and vertices may be shared between
        // triangles.
        std::array corners{vertices[indices[index]], vertices[indices[index + 1]], vertices[indices[index + 2]]};
        AddPolygon(texture, corners);
    }
}

void DrawList::UpdateLocalToPixels() {
    _localToPixels = _worldToPixels * _localToWorld;
    // Leaning the Y axis along the X axis shears in local space, before the object's own turn:
    // with a lean of 0.5, a point 2 units up moves 1 unit sideways.
    _localToPixels.YAxis += _localToPixels.XAxis * _paint.Lean;
}

/// Stretches `part` of the sprite's frame over `area`, leaving out the margins that the atlas does not hold.
void DrawList::AddFramePart(const Sprite& sprite, const Rect& part, const Rect& area, Color color) {
    // A slice without width, or one wholly in the margins, ends here. What is held having an area
    // also means that neither rectangle divided by in MapRect is empty.
    if (const Rect held = IntersectionOf(part, sprite.Content); HasArea(held)) {
        AddQuad(sprite.Atlas.Get(), MapRect(held, part, area), MapRect(held, sprite.Content, sprite.Uv), color);
    }
}

/// Moves the corners into pixels where they stand.
void DrawList::AddPolygon(const Texture* texture, std::span<Vertex> corners) {
    const bool isClear = std::ranges::all_of(corners, [](const Vertex& corner) { return corner.Tint.A <= 0; });
    // The count is checked before BoundsOf, which reads the first corner.
    if (corners.size() < 3 || isClear || _paint.Tint.A <= 0) {
        return;
    }
    for (Vertex& corner : corners) {
        corner.Position = _localToPixels.Apply(corner.Position);
    }
    const Rect bounds = BoundsOf(corners);
    const Rect shown = IntersectionOf(bounds, _clips.back());
    if (!HasArea(shown)) {
        return;
    }
    // The driver cuts at the surface's edges by itself.
    if (_clips.size() == 1 || shown == bounds) {
        _batcher.Add(texture, _paint, corners, bounds);
        return;
    }
    // The room suffices for a piece cut before: a triangle grows to at most 7 corners in
    // AddSpritePart and to at most 11 here.
    ClippedPolygon clipped(corners);
    clipped.ClipTo(_clips.back());
    // The rectangles may overlap where a slanted polygon itself misses the clip, and then fewer
    // than three corners are left.
    if (clipped.GetCorners().size() >= 3) {
        _batcher.Add(texture, _paint, clipped.GetCorners(), shown);
    }
}

}  // namespace Engine
