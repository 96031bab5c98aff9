/*
 * Drives an on/off switch: SetEnabled stores the value, swaps the backgrounds at once and has
 * SlidePin tween the pin to its new place. The button is not interactable during the slide, and
 * the end of the tween frees it again. A click flips the value before it raises `onClick`, so
 * listeners read the new one while the pin is still on its way.
 */
#include "ui/framework/widgets/buttons/ui_toggle.h"

#include "core/logging/log.h"
#include "engine/data/fields.h"
#include "engine/math/codecs.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/images/image.h"
#include "engine/ui/rect_transform.h"

namespace Game {

const ComponentType<UIToggle> uiToggleType;

void UIToggle::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    ShowBackgrounds();
    // This runs for an unchanged value too, so such a call also holds back clicks until its tween
    // ends.
    SlidePin();
}

void UIToggle::Describe(Fields& fields) {
    fields("BackgroundOff", _backgroundOff);
    fields("BackgroundOn", _backgroundOn);
    fields("Pin", _pin);
    fields("PinOffPosition", _pinOffPosition);
    fields("PinOnPosition", _pinOnPosition);
}

void UIToggle::Initialize() {
    UIButton2022::Initialize();
    if (!_backgroundOff || !_backgroundOn || !_pin) {
        Log::TraceError(GameLogTag::UI, "UIToggle: Broken toggle");
        return;
    }
    // A switch comes up at rest in its off place, rather than sliding there as the window opens.
    _isEnabled = false;
    ShowBackgrounds();
    _pin->GetRectTransform().SetAnchoredPosition(_pinOffPosition);
}

void UIToggle::OnClick() {
    if (DropIfBlocked("UIToggle: OnClick detected, but input is blocked, return")) {
        return;
    }
    SetEnabled(!_isEnabled);
    PlayClickSound();
    onClick.Invoke();
}

void UIToggle::ShowBackgrounds() const {
    if (_backgroundOff && _backgroundOn) {
        _backgroundOff->Object().SetActive(!_isEnabled);
        _backgroundOn->Object().SetActive(_isEnabled);
    }
}

void UIToggle::SlidePin() {
    if (!_pin) {
        return;
    }
    const Vector2 target = _isEnabled ? _pinOnPosition : _pinOffPosition;
    SetInteractable(false);
    // The callbacks are skipped because the old slide would otherwise make the button interactable
    // while the new one runs. It matters when code calls SetEnabled in the middle of a slide.
    _pinSlide.Complete(TweenCallbacks::Skip);
    _pinSlide = Tweens::AnchoredMove(this, &_pin->GetRectTransform(), target, PinSlideSeconds)
                    .SetEase(Ease::InExpo)
                    .OnComplete([this] { SetInteractable(true); });
}

}  // namespace Game
