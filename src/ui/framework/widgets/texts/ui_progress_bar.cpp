/*
 * Drives a gauge through the fill amount of its foreground image, which is the only place the
 * progress is stored. Reading, setting and resetting the progress go to that image, and the tip's
 * position is worked out from it on request. The sprite kind is remembered separately, so that
 * asking for the current kind again costs no search. Without a foreground image, the progress
 * reads 0 and changes to it are ignored.
 */
#include "ui/framework/widgets/texts/ui_progress_bar.h"

#include <algorithm>

#include "core/logging/log.h"
#include "engine/assets/content_check.h"
#include "engine/data/field_context.h"
#include "engine/data/fields.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/images/image.h"
#include "engine/ui/rect_transform.h"

namespace Game {

const ComponentType<UIProgressBar> uiProgressBarType;

const ContentCheck<UIProgressBar> uiProgressBarCheck([](const UIProgressBar& bar) {
    const auto& settings = bar.SpriteSettings();
    // `all_of` is true for an empty list, so a gauge without entries has to be caught separately.
    if (settings.empty() || !std::ranges::all_of(settings, &UIProgressBarSpriteSettings::IsValid)) {
        throw FieldError("ForegroundSpriteSettings", "UIProgressBar: needs a sprite for every listed kind");
    }
});

void UIProgressBarSpriteSettings::Describe(Fields& fields) {
    fields("SpriteType", SpriteType);
    fields("SpriteImage", SpriteImage);
}

float UIProgressBar::Progress() const {
    return _foregroundImage ? _foregroundImage->GetFillAmount() : 0;
}

void UIProgressBar::SetProgress(float progress) {
    if (_foregroundImage) {
        _foregroundImage->SetFillAmount(progress);
    }
}

bool UIProgressBar::IsVisible() const {
    return Object().IsActiveSelf();
}

void UIProgressBar::SetVisible(bool isVisible) {
    Object().SetActive(isVisible);
}

void UIProgressBar::ResetState(float defaultFill) {
    SetProgress(defaultFill);
    // The remembered kind starts as `Default`, so the reset at creation leaves the designed sprite
    // in place. After a switch to `LowTime`, this brings the `Default` entry back.
    SetForegroundSprite(UIProgressBarSpriteType::Default);
    Log::TraceFormat(GameLogTag::UI, "{0}, {1}: {2}", "UIProgressBar", "ResetState", defaultFill);
}

void UIProgressBar::SetForegroundSprite(UIProgressBarSpriteType spriteType) {
    if (spriteType == _currentForegroundSpriteType || !_foregroundImage) {
        return;
    }
    const auto entry =
        std::ranges::find(_foregroundSpriteSettings, spriteType, &UIProgressBarSpriteSettings::SpriteType);
    if (entry != _foregroundSpriteSettings.end()) {
        _foregroundImage->SetSprite(entry->SpriteImage);
        // Recorded only once a sprite was set, so a kind without an entry does not count as
        // current.
        _currentForegroundSpriteType = spriteType;
    }
}

Vector3 UIProgressBar::GetProgressPosition() {
    // The order of the tests matters: `PlaceTip` uses the pivot without checking it. It also moves
    // the marker, so the position read next belongs to the present fill, not to an earlier one.
    if (_useRotorPivot && _pivot && PlaceTip()) {
        return _pivot->Object().GetPosition();
    }
    return Object().GetPosition();
}

bool UIProgressBar::PlaceTip() {
    if (!_foregroundImage) {
        return false;
    }
    const float fill = _foregroundImage->GetFillAmount();
    const Vector2 size = _foregroundImage->GetRectTransform().GetSize();
    // Starts from the marker's present place, so that only the coordinate along the fill changes
    // and the designer's offset across it stays.
    Vector2 tip = _pivot->GetAnchoredPosition();
    switch (_foregroundImage->Fill) {
        case ImageFill::FromLeft:
            // Measured from the middle of the image. With a width of 200 and a fill of 0.25, the
            // tip is at 50 - 100 = -50; filled from the right, it is at 100 - 50 = 50.
            tip.X = size.X * fill - size.X / 2;
            break;
        case ImageFill::FromRight:
            tip.X = size.X / 2 - size.X * fill;
            break;
        case ImageFill::FromBottom:
            tip.Y = size.Y * fill - size.Y / 2;
            break;
        case ImageFill::FromTop:
            tip.Y = size.Y / 2 - size.Y * fill;
            break;
        case ImageFill::Clockwise:
        case ImageFill::CounterClockwise:
            if (!_rotor) {
                return false;
            }
            // A quarter fill turns the rotor by -90 degrees clockwise and by 90 counter-clockwise.
            // The marker's own anchored position is left alone, so it follows only if it hangs
            // from the rotor.
            _rotor->Object().SetLocalRotation(fill * 360 * (_foregroundImage->Fill == ImageFill::Clockwise ? -1 : 1));
            return true;
        case ImageFill::None:
            return false;
    }
    _pivot->SetAnchoredPosition(tip);
    return true;
}

void UIProgressBar::Describe(Fields& fields) {
    fields("BackgroundImage", _backgroundImage);
    fields("ForegroundImage", _foregroundImage);
    fields("ForegroundSpriteSettings", _foregroundSpriteSettings);
    fields("UseRotorPivot", _useRotorPivot);
    fields("Rotor", _rotor);
    fields("Pivot", _pivot);
}

}  // namespace Game
