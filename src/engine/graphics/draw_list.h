#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/graphics/batching/paint.h"
#include "engine/graphics/batching/vertex.h"
#include "engine/math/affine.h"
#include "engine/math/color.h"

namespace Engine {

class Batcher;
class Material;
class Texture;
struct Sprite;

/// What a renderer draws into. Later shapes cover earlier ones; those out of sight are dropped, and the rest are
/// gathered into as few draw calls as their overlaps allow.
///
///     void Badge::Draw(DrawList& list) {       // the list arrives with the renderer's transform, material and colour
///         list.AddNineSlice(*Frame, {{-2, 0}, {2, 1}}, Color::White(), 1 / Sprite::PixelsPerUnit);
///         list.AddSprite(*Icon, Icon->GetBounds());
///     }
///
/// Shapes are given in the space of the current transform. A null texture is plain white.
class DrawList {
public:
    DrawList(Batcher& batcher, const Affine& worldToPixels);

    /// From the space of the shapes that follow to the world; in the overlay, the world is the screen in pixels.
    void SetTransform(const Affine& localToWorld);
    const Affine& GetTransform() const { return _localToWorld; }
    /// How many pixels one unit of the current transform covers: the size to rasterise glyphs for.
    float GetPixelsPerUnit() const;
    /// The point nearest to `local` that falls on a corner of a pixel.
    Vector2 SnapToPixel(Vector2 local) const;

    /// Whether the batcher is told what draws each shape, to describe its batches; then name it before its shapes.
    bool IsNamingSources() const;
    /// The name must last until the next one.
    void NameSource(std::string_view source);

    /// For the shapes that follow, whose own colours are multiplied by `tint`.
    void SetMaterial(const Material& material, Color tint = {});

    /// Cuts the shapes that follow to `area` (to the upright rectangle around it, when it is turned). Clips nest.
    void PushClip(const Rect& area);
    void PopClip();
    void PopAllClips() { _clips.resize(1); }
    bool IsInSight(const Rect& area) const;

    /// Stretches the sprite's frame over `area`. Swap the area's sides to mirror it.
    void AddSprite(const Sprite& sprite, const Rect& area, Color color = {});
    /// Stretches only the middle. `borderScale` is the length of one art pixel; borders shrink where they do not fit.
    void AddNineSlice(const Sprite& sprite, const Rect& area, Color color = {}, float borderScale = 1);
    /// Repeats the sprite's frame at `tileSize` from the area's lower left corner.
    void AddTiled(const Sprite& sprite, const Rect& area, Vector2 tileSize, Color color = {});
    /// The part of `AddSprite` that lies in a fan of triangles around `fan[0]`, given in fractions of the area: a
    /// straight or radial fill.
    void AddSpritePart(const Sprite& sprite, const Rect& area, std::span<const Vector2> fan, Color color = {});

    void AddRect(const Rect& area, Color color) { AddQuad(nullptr, area, {}, color); }
    /// `uv.Min` belongs to the corner `area.Min`, as `Texture::GetUv` and `Sprite::Uv` give it.
    void AddQuad(const Texture* texture, const Rect& area, const Rect& uv, Color color = {});
    /// Three indices make a triangle, wound either way.
    void AddTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices);

private:
    void UpdateLocalToPixels();
    void AddFramePart(const Sprite& sprite, const Rect& part, const Rect& area, Color color);
    void AddPolygon(const Texture* texture, std::span<Vertex> corners);

    Batcher& _batcher;
    Affine _worldToPixels;
    Affine _localToWorld;
    Affine _localToPixels;
    Paint _paint;
    std::vector<Rect> _clips;  ///< In pixels; the first is the whole surface.
};

}  // namespace Engine
