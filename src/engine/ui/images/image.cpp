/*
 * Draws a sprite, or a plain rectangle without one, whole or filled up to a share. Draw settles
 * the area and drops what would be invisible, then chooses between the whole picture, a straight
 * fill that clips it, and a round fill that draws a fan of points. The natural size of the sprite
 * also feeds the layout, so changing the sprite marks the layout as dirty.
 */
#include "engine/ui/images/image.h"

#include <utility>
#include <vector>

#include "engine/data/fields.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component_type.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

const ComponentType<Image> imageType;

/// Where a clock's hand, after that share of a turn, points at the edge of the unit square.
Vector2 PointOnDial(float turns) {
    const Vector2 direction{std::sin(turns * 2 * Pi), std::cos(turns * 2 * Pi)};
    // Dividing by the larger part stretches the direction from the circle to the square. An eighth
    // of a turn points at (0.71, 0.71), which becomes (0.5, 0.5) and lands on the corner (1, 1).
    return Vector2{0.5f, 0.5f} + direction / (2 * std::max(std::abs(direction.X), std::abs(direction.Y)));
}

Rect GetFilledShare(ImageFill fill, float amount) {
    switch (fill) {
        case ImageFill::FromLeft:
            return {{0, 0}, {amount, 1}};
        case ImageFill::FromRight:
            return {{1 - amount, 0}, {1, 1}};
        case ImageFill::FromBottom:
            return {{0, 0}, {1, amount}};
        default:
            // Draw handles None and the two round fills elsewhere, so this serves the fill that
            // starts at the top.
            return {{0, 1 - amount}, {1, 1}};
    }
}

}  // namespace

void Image::SetSprite(Asset<Sprite> sprite) {
    if (_sprite != sprite) {
        _sprite = std::move(sprite);
        MarkLayoutDirty();
    }
}

void Image::SetNativeSize() {
    if (_sprite) {
        GetRectTransform().SetSize(_sprite->Size);
    }
}

float Image::GetPreferredHeight(float width) const {
    const Vector2 size = GetNativeSize();
    // A sprite of 100 by 50 at width 200 prefers a height of 100. One with a border keeps its own
    // height, as its middle can stretch. A positive width also proves that there is a sprite to
    // ask.
    return size.X > 0 && !_sprite->HasBorder() ? width * size.Y / size.X : size.Y;
}

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("Sprite", _sprite);
    fields("PreserveAspect", PreserveAspect);
    fields("BorderScale", BorderScale);
    fields("Fill", Fill);
    fields("FillAmount", _fillAmount);
}

void Image::Draw(DrawList& list, const Rect& rect) {
    const Rect area = PreserveAspect && _sprite ? FitSprite(rect) : rect;
    if (GetAlpha() <= 0 || !HasArea(area) || (Fill != ImageFill::None && _fillAmount <= 0)) {
        return;
    }
    if (Fill == ImageFill::None || _fillAmount >= 1) {
        DrawWhole(list, area);
    } else if (Fill == ImageFill::Clockwise || Fill == ImageFill::CounterClockwise) {
        DrawRoundFill(list, area);
    } else {
        DrawStraightFill(list, area);
    }
}

Vector2 Image::GetNativeSize() const {
    return _sprite ? _sprite->Size : Vector2{};
}

Rect Image::FitSprite(const Rect& rect) const {
    const Vector2 size = _sprite->Size;
    // The smaller ratio lets both sides fit: 100 by 50 in 300 by 100 is scaled by 2, not 3, and
    // centred.
    return Rect::Around(rect.Center(), size * std::min(rect.Width() / size.X, rect.Height() / size.Y));
}

void Image::DrawWhole(DrawList& list, const Rect& area) const {
    if (!_sprite) {
        list.AddRect(area, GetColor());
    } else if (_sprite->HasBorder() && !PreserveAspect) {
        list.AddNineSlice(*_sprite, area, GetColor(), BorderScale);
    } else {
        list.AddSprite(*_sprite, area, GetColor());
    }
}

void Image::DrawStraightFill(DrawList& list, const Rect& area) const {
    const Rect share = GetFilledShare(Fill, _fillAmount);
    // The picture is laid out over the whole area and then cut, so it does not squeeze as the
    // amount changes. The clip must be popped again, or it would apply to what is drawn next.
    list.PushClip({area.At(share.Min), area.At(share.Max)});
    DrawWhole(list, area);
    list.PopClip();
}

void Image::DrawRoundFill(DrawList& list, const Rect& area) const {
    const float direction = Fill == ImageFill::Clockwise ? 1 : -1;
    // The outline runs from the centre to the top, past each corner the hand has swept, to the
    // hand itself. Without the corners the edge would cut straight across them. A clockwise 0.3
    // gives the centre, (0.5, 1), (1, 1) and about (1, 0.34).
    std::vector<Vector2> fan{{0.5f, 0.5f}, PointOnDial(0)};
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
        // A corner that equals the amount is left out, because the last point already lies there.
        if (corner < _fillAmount) {
            fan.push_back(PointOnDial(corner * direction));
        }
    }
    fan.push_back(PointOnDial(_fillAmount * direction));
    list.AddSpritePart(_sprite ? *_sprite : Sprite(), area, fan, GetColor());
}

}  // namespace Engine
