#pragma once

#include <string_view>

#include "engine/assets/asset.h"
#include "engine/math/rect.h"

namespace Engine {

class Texture;
struct Bitmap;

/// The widths of a nine-slice frame's four edges, in art pixels.
struct SpriteBorder {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    bool operator==(const SpriteBorder&) const = default;
};

/// One picture of an atlas. It is measured in art pixels: those of its SVG source, each of which is one UI unit.
struct Sprite {
    /// Art pixels to one world unit.
    static constexpr float PixelsPerUnit = 720 / 16.0f;

    /// The frame that it was drawn in, with the empty margins.
    Vector2 Size;
    /// In fractions of the frame, from the lower left.
    Vector2 Pivot{0.5f, 0.5f};
    SpriteBorder Border;

    Asset<Texture> Atlas;
    /// The part of the frame that the atlas holds, in fractions of the frame, and where it holds it.
    Rect Content{{0, 0}, {1, 1}};
    Rect Uv{{0, 1}, {1, 0}};

    static Asset<Sprite> FromBitmap(const Bitmap& bitmap);
    /// From a downloaded PNG or JPEG file; empty when the bytes are neither.
    static Asset<Sprite> Decode(std::string_view bytes);

    bool HasBorder() const { return Border != SpriteBorder{}; }
    /// A rectangle of that size with the pivot at the origin.
    Rect PlaceAtPivot(Vector2 size) const { return {-size * Pivot, size - size * Pivot}; }
    /// The frame around the pivot, in art pixels and in world units.
    Rect GetFrame() const { return PlaceAtPivot(Size); }
    Rect GetBounds() const { return PlaceAtPivot(Size / PixelsPerUnit); }
};

}  // namespace Engine
