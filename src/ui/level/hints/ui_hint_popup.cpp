/*
 * Runs a pooled popup from loan to return: a loan empties the rows, places the popup by its
 * provider and picks a sprite by its type flags. The sprites are requested once, in Construct, and
 * filed in a map under kind and side; ShowLook reads that map with the exact current type.
 * FitToScreen changes type and position together when the popup reaches past a limit. Fades act on
 * the canvas group and shakes on the object, so following the map stops for a shake but not for a
 * fade.
 */
#include "ui/level/hints/ui_hint_popup.h"

#include "content/icons/ui_icon_locator.h"
#include "core/platform/game_platform_helper.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/images/image.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/line_layout.h"
#include "engine/ui/rect_transform.h"
#include "level/vocabulary/hint_provider.h"
#include "ui/level/hints/rows/hint_piece.h"

namespace Game {

namespace {

using HintType = UIHint::UIHintType;

/// The kinds that have looks of their own, each in four variants.
constexpr HintType LookKinds[] = {
    HintType::Give,
    HintType::Require,
    HintType::ErrorNoFreeWorkers,
    HintType::ErrorNoFreeWorkersDouble,
    HintType::ErrorNoFreeDinosaurs,
    HintType::ErrorNoPath,
    HintType::ErrorNoPathHome,
    HintType::ErrorNoResources,
    HintType::ErrorNeedFood,
    HintType::NeedWater,
};

constexpr HintType Sides[] = {HintType::Up, HintType::Down, HintType::Left, HintType::Right};

/// The share of the screen, from the left and from the top, that a popup keeps clear of: the bonus panel and the
/// strip of counters stand there.
constexpr float LeftMargin = 0.125f;
constexpr float TopMargin = 0.1875f;

constexpr float SmallScale = 0.5f;
constexpr float MediumScale = 0.75f;

// Masks the side out of a requested type, so that FileSprite is left with the bare kind.
constexpr HintType AnySide = HintType::Up | HintType::Down | HintType::Left | HintType::Right;

HintType Without(HintType type, HintType flags) {
    return static_cast<HintType>(static_cast<int>(type) & ~static_cast<int>(flags));
}

}  // namespace

const ComponentType<UIHintPopup> uiHintPopupType;

void UIHintPopup::Construct() {
    // ShowLook overwrites the pivot with the sprite's, so the template's own is kept here for
    // Despawned to put back.
    _initPivot = _rectTransform->GetPivot();
    // May be null; the padding is then left alone.
    _vlg = Object().GetComponent<Engine::VerticalLayout>();
    RequestSprites();
}

void UIHintPopup::OnLateUpdate() {
    // The map moves under the canvas with the camera; a shake moves the popup by itself while it lasts.
    if (!Tweens::IsTweening(&Object())) {
        _position.Follow();
    }
}

void UIHintPopup::RequestSprites() {
    // Ten kinds on four sides make 40 requests for each popup, which is why they are made once and
    // not on each loan.
    for (const HintType kind : LookKinds) {
        for (const HintType side : Sides) {
            const HintType requested = kind | side;
            // The locator may answer after the scene has gone; a popup in its pool still takes its looks.
            _uiIconLocator->GetHintIconAsync(
                requested, [this, alive = std::weak_ptr<char>(_lifeToken), requested](Asset<Sprite> sprite) {
                    // An empty answer is not filed, so ShowLook finds nothing under that type and
                    // leaves the popup as it was.
                    if (!alive.expired() && sprite) {
                        FileSprite(requested, std::move(sprite));
                    }
                });
        }
    }
}

// Files one answer under each type that should show it. For Give, the Up sprite goes under plain
// Give, Down under Give|Down, and Left under both Give|Left and Give|Left|Down: four answers fill
// six keys. Plain Give is the key for the upper place because Reinitialize puts the popup there
// without adding a side flag.
void UIHintPopup::FileSprite(HintType requested, Asset<Sprite> sprite) {
    const HintType kind = Without(requested, AnySide);
    std::vector<HintType> keys;
    if (HasAnyFlag(requested, HintType::Up)) {
        keys = {kind};
    } else if (HasAnyFlag(requested, HintType::Down)) {
        keys = {requested};
    } else {
        // A popup pushed to a side keeps that side's look when it is also pushed below.
        keys = {requested, requested | HintType::Down};
    }
    for (const HintType key : keys) {
        _sprites[key] = sprite;
        // ErrorNoWorkers is not among the requested kinds, so this copy is its only source of
        // looks. The side flags in the key are kept.
        if (kind == HintType::ErrorNoFreeWorkers) {
            // A missing kind of worker looks like a busy one.
            _sprites[Without(key, HintType::ErrorNoFreeWorkers) | HintType::ErrorNoWorkers] = sprite;
        }
    }
}

// The order matters: the provider must be set before MoveTo, which does nothing without one, and
// the type before SetImage, which looks the sprite up by it. The popup stays invisible until
// FadeIn. FitToScreen runs here on a popup without rows, so a provider that adds rows calls it
// again to have the full size measured.
void UIHintPopup::Reinitialize(IHintProvider* provider, HintType type) {
    ++_useNumber;
    _canvasGroup->SetAlpha(0);
    _currentHintProvider = provider;
    ClearRows();
    MoveTo(EHintPositionType::Up);
    _hintType = type;
    SetImage();
    FitToScreen();
}

void UIHintPopup::Despawned() {
    ClearRows();
    _rectTransform->SetPivot(_initPivot);
    SetPosition({});
    _canvasGroup->SetAlpha(0);
    _currentHintProvider = nullptr;
}

UIHint& UIHintPopup::SetType(HintType type) {
    _hintType = type;
    return SetImage();
}

// Kinds in the background mask are framed and keep the current scale. The others are icons, and
// those outside the full-size mask are set to half size on each call, so a size chosen by the
// provider has to be set after SetType or FitToScreen.
UIHint& UIHintPopup::SetImage() {
    if (HasAnyFlag(_hintType, static_cast<HintType>(BackgroundMask))) {
        return SetBackground();
    }
    SetIcon();
    if (!HasAnyFlag(_hintType, static_cast<HintType>(FullSizeIconMask))) {
        SetSmallHint();
    }
    return *this;
}

UIHint& UIHintPopup::SetBackground() {
    if (ShowLook(*_background, *_bodyImage) && _vlg != nullptr) {
        // The rows must stay inside the frame, so the padding follows the sprite's border, cut to
        // whole units: a border of 12.7 gives 12.
        const SpriteBorder& border = _background->GetSprite()->Border;
        _vlg->SetPadding({.Left = std::trunc(border.Left),
                          .Bottom = std::trunc(border.Bottom),
                          .Right = std::trunc(border.Right),
                          .Top = std::trunc(border.Top)});
    }
    return *this;
}

UIHint& UIHintPopup::SetIcon() {
    if (ShowLook(*_bodyImage, *_background) && _vlg != nullptr) {
        // An icon has no frame, so the padding of an earlier framed look is taken off.
        _vlg->SetPadding({});
    }
    return *this;
}

bool UIHintPopup::ShowLook(Engine::Image& shown, Engine::Image& hidden) {
    // The match is exact, side flags included. Without a sprite nothing is touched, and the
    // earlier look, pivot and padding stand.
    const auto found = _sprites.find(_hintType);
    if (found == _sprites.end()) {
        return false;
    }
    hidden.SetEnabled(false);
    // Only the icon's object is switched off. The background sits on the popup's root, and
    // switching that off would hide the whole popup.
    if (&hidden == _bodyImage.Get()) {
        hidden.Object().SetActive(false);
    }
    shown.SetSprite(found->second);
    shown.SetEnabled(true);
    shown.Object().SetActive(true);
    const Sprite& sprite = *found->second;
    // The pivot is the point of the look that touches its object; the point stays where it stood.
    _rectTransform->SetPivot(sprite.Pivot);
    // A new sprite and pivot change the layout, so it is rebuilt before the popup is set on its
    // point again.
    Layout::RebuildNow(*_rectTransform);
    _position.Follow();
    return true;
}

UIHint& UIHintPopup::SetBackground(bool isVisible) {
    _background->SetEnabled(isVisible);
    return *this;
}

UIHint& UIHintPopup::ClearIcon() {
    _bodyImage->SetEnabled(false);
    _bodyImage->Object().SetActive(false);
    return SetNormalHint();
}

UIHint& UIHintPopup::ClearBackground() {
    _background->SetEnabled(false);
    return SetNormalHint();
}

UIHint& UIHintPopup::SetSmallHint() {
    SetScale(SmallScale);
    return *this;
}

UIHint& UIHintPopup::SetMediumHint() {
    SetScale(MediumScale);
    return *this;
}

UIHint& UIHintPopup::SetNormalHint() {
    SetScale(1);
    return *this;
}

void UIHintPopup::SetScale(float scale) {
    _canvasGroup->Object().SetLocalScale({scale, scale, scale});
}

UIHint& UIHintPopup::SetErrorAnimation() {
    // Goes by the text of the type, so a kind with "Error" in its name shakes without being listed
    // here.
    if (ToText(_hintType).find("Error") != std::string::npos) {
        PlayErrorAnimation();
    }
    return *this;
}

void UIHintPopup::PlayErrorAnimation() {
    // Ends a shake that still runs, so that two never move the popup at once. OnLateUpdate leaves
    // the position alone until the new one is over.
    Tweens::Complete(&Object());
    Tweens::ShakePosition(this, &Object(), {5, 5, 5}, 0.5f, 10, 90);
}

UIHint& UIHintPopup::SetPosition(Vector3 position) {
    _position.Set(Object(), position);
    return *this;
}

void UIHintPopup::MoveTo(EHintPositionType side) {
    if (_currentHintProvider != nullptr) {
        SetPosition(_currentHintProvider->GetHintPosition(side));
    }
}

UIHint& UIHintPopup::AddRow(const UIRowDefinition& row) {
    // Exactly one of the definition slots is filled, and the null ones tell the row which kind it
    // is not. The same holds for the other overloads.
    _hintRows.push_back(&_hintRowPool->Spawn(&Object(), &row, nullptr, nullptr, nullptr));
    return *this;
}

UIHint& UIHintPopup::AddRow(const UIRowDefinitionNegative& row) {
    _hintRows.push_back(&_hintRowPool->Spawn(&Object(), nullptr, &row, nullptr, nullptr));
    return *this;
}

UIHint& UIHintPopup::AddRow(const UIRowDefinitionMixed& row) {
    _hintRows.push_back(&_hintRowPool->Spawn(&Object(), nullptr, nullptr, &row, nullptr));
    return *this;
}

UIHint& UIHintPopup::AddRow(const UIRowDefinitionSlash& row) {
    _hintRows.push_back(&_hintRowPool->Spawn(&Object(), nullptr, nullptr, nullptr, &row));
    return *this;
}

UIHint& UIHintPopup::AddRow(const UIRowDefinitionWorker& row) {
    // Worker and question rows come from a second pool and are kept in their own list, since
    // ClearRows must give each row back to the pool that lent it.
    _hintRowsWorker.push_back(&_hintRowWorkerPool->Spawn(&Object(), nullptr, &row, nullptr));
    return *this;
}

UIHint& UIHintPopup::AddRow(const UIRowDefinitionQuestion& row) {
    _hintRowsWorker.push_back(&_hintRowWorkerPool->Spawn(&Object(), nullptr, nullptr, &row));
    return *this;
}

void UIHintPopup::ClearRows() {
    ReturnAll(_hintRows, *_hintRowPool);
    ReturnAll(_hintRowsWorker, *_hintRowWorkerPool);
}

UIHint& UIHintPopup::FitToScreen() {
    // The rectangle is only right once the rows and padding are laid out and the popup stands on
    // its point.
    Layout::RebuildNow(*_rectTransform);
    _position.Follow();
    const Rect shown = _rectTransform->GetScreenRect();
    const Vector2 screen = Screen::Size();
    // All three tests use the rectangle from before any move, so a move made below cannot set off
    // another. On a 1920 by 1080 screen the popup moves when its top is above 877.5, its left edge
    // is below 240, or its right edge is past 1920.
    const bool isAboveTop = shown.Max.Y > screen.Y * (1 - TopMargin);
    const bool isLeftOfLimit = shown.Min.X < screen.X * LeftMargin;
    const bool isPastRightEdge = shown.Max.X > screen.X;
    if (isAboveTop) {
        // Flags are added, not replaced. A popup that is too high and too far left ends as
        // Down|Right, which FileSprite filed with the Right look, and the last MoveTo puts it on
        // the right.
        _hintType = _hintType | HintType::Down;
        SetImage();
        MoveTo(EHintPositionType::Down);
    }
    if (isLeftOfLimit) {
        _hintType = _hintType | HintType::Right;
        SetImage();
        MoveTo(EHintPositionType::Right);
    }
    if (isPastRightEdge) {
        _hintType = _hintType | HintType::Left;
        SetImage();
        MoveTo(EHintPositionType::Left);
    }
    return *this;
}

void UIHintPopup::FadeIn(std::function<void()> callback, float delay, bool isSameOnEveryPlatform) {
    _canvasGroup->SetAlpha(0);
    Tweens::Complete(_canvasGroup.Get());
    // The caller's delay is replaced, not added to: a wait of 0.1 becomes 1 on desktop.
    if (GamePlatformHelper::IsDesktopPlatform() && !isSameOnEveryPlatform) {
        delay = DesktopFadeInDelay;
    }
    Tweens::Fade(this, _canvasGroup.Get(), 1, FadeInSeconds)
        .SetDelay(delay + Time::Delta())
        .OnComplete([callback = std::move(callback)] {
            if (callback) {
                callback();
            }
        });
}

void UIHintPopup::FadeOut(std::function<void()> callback) {
    FadeOutOver(FadeOutSeconds, std::move(callback));
}

void UIHintPopup::FadeFastOut(std::function<void()> callback) {
    FadeOutOver(FadeFastOutSeconds, std::move(callback));
}

UIHint& UIHintPopup::FadeVeryFastOut(std::function<void()> callback) {
    FadeOutOver(0, std::move(callback));
    return *this;
}

void UIHintPopup::FadeOutOver(float seconds, std::function<void()> callback) {
    if (callback) {
        // The new callback is wrapped behind those already waiting, so they run in the order in
        // which they were given.
        OnFadeOutCallback = [previous = std::move(OnFadeOutCallback), callback = std::move(callback)] {
            if (previous) {
                previous();
            }
            callback();
        };
    }
    Tweens::Complete(_canvasGroup.Get());
    Tweens::Fade(this, _canvasGroup.Get(), 0, seconds).OnComplete([done = std::move(OnFadeOutCallback)] {
        if (done) {
            done();
        }
    });
    // The language does not promise that a moved-from function is empty, so it is cleared by hand;
    // otherwise the next fade out might run these callbacks again.
    OnFadeOutCallback = nullptr;
}

}  // namespace Game
