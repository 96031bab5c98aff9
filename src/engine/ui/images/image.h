#pragma once

#include "engine/assets/asset.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout.h"

namespace Engine {

struct Sprite;

/// Where an image's fill begins. The round ones start at twelve o'clock.
enum class ImageFill { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

/// A sprite stretched over the rectangle, nine-sliced if it has a border. Without a sprite it is a plain colour.
///
///     Image: {Sprite: ui/panel}
///     Image: {Sprite: ui/icons/coin, PreserveAspect: true, TakesTaps: false}
///     Image: {Sprite: ui/bar_fill_green, Fill: FromLeft, FillAmount: 0.4}
class Image final : public Graphic, public ILayoutElement {
public:
    ImageFill Fill = ImageFill::None;
    /// Keeps the sprite's shape, as large as fits.
    bool PreserveAspect = false;
    /// How large the nine-slice border is drawn.
    float BorderScale = 1;

    const Asset<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Asset<Sprite> sprite);
    float GetFillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    float GetPreferredWidth() const override { return GetNativeSize().X; }
    float GetPreferredHeight(float width) const override;

    void Describe(Fields& fields) override;
    void Draw(DrawList& list, const Rect& rect) override;

private:
    Vector2 GetNativeSize() const;
    Rect FitSprite(const Rect& rect) const;
    void DrawWhole(DrawList& list, const Rect& area) const;
    void DrawStraightFill(DrawList& list, const Rect& area) const;
    void DrawRoundFill(DrawList& list, const Rect& area) const;

    Asset<Sprite> _sprite;
    float _fillAmount = 1;
};

}  // namespace Engine
