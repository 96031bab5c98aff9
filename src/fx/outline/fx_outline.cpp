/*
 * Dresses a pooled ring for its object: each spawn or change of look rescales it, then asks the
 * icon lookup for a sprite, which a callback hands to the renderer later. Comics signals change
 * only the alpha, so they never disturb the look that was asked for.
 */
#include "fx/outline/fx_outline.h"

#include "content/icons/ui_icon_locator.h"
#include "engine/container/signal_bus.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "ui/level/comics/comics_signals.h"

namespace Game {

void FXOutline::Construct() {
    _spriteRenderer = &Object().RequireComponentInChildren<SpriteRenderer>();
    _initializedScale = Object().GetLocalScale();
    // A scene without the comics bubble never hides its outlines.
    if (_signalBus->IsDeclared<ComicsOpenSignal>()) {
        _signalBus->Subscribe(this, &FXOutline::OnComicsOpen);
        _signalBus->Subscribe(this, &FXOutline::OnComicsClose);
    }
}

void FXOutline::Reinitialize(EOutlineType type, EOutlineThickness thickness, CustomOutlineType custom, float size) {
    // The scale starts from the one stored in `Construct`, so calls do not compound: size 2 and
    // then 1.5 gives 1.5 times the original, not 3.
    Object().SetLocalScale(_initializedScale * size);
    const bool isSame = type == _currentType && thickness == _currentThickness && custom == _currentOutlineType;
    // A repeated look asks again only while the renderer has no sprite to show.
    if (isSame && _spriteRenderer->Sprite) {
        return;
    }
    _currentType = type;
    _currentThickness = thickness;
    _currentOutlineType = custom;
    RequestSprite();
}

void FXOutline::RequestSprite() {
    // The renderer may be gone when the sprite arrives, so the callback holds it weakly and then
    // drops the sprite.
    auto show = [renderer = Weak<SpriteRenderer>(_spriteRenderer)](Asset<Sprite> sprite) {
        if (renderer) {
            renderer->Sprite = std::move(sprite);
        }
    };
    if (_currentOutlineType != CustomOutlineType::None) {
        _uiIconLocator->GetCustomOutlineIconAsync(_currentType, _currentThickness, _currentOutlineType,
                                                  std::move(show));
    } else {
        _uiIconLocator->GetOutlineIconAsync(_currentType, _currentThickness, std::move(show));
    }
}

void FXOutline::OnDespawn() {
    Object().SetActive(false);
    Object().SetLocalScale(_initializedScale);
}

void FXOutline::OnComicsOpen(const ComicsOpenSignal& /*signal*/) {
    SetAlpha(0);
}

void FXOutline::OnComicsClose(const ComicsCloseSignal& /*signal*/) {
    SetAlpha(1);
}

void FXOutline::SetAlpha(float alpha) {
    _spriteRenderer->SetColor(_spriteRenderer->GetColor().WithAlpha(alpha));
}

const ComponentType<FXOutline> fxOutlineType;

}  // namespace Game
