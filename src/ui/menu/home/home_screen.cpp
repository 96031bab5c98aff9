/*
 * Turns the windows' show and hide signals into a blur switch and an animated hiding of the menu
 * items. Initialize records where each item stands and where it hides before it subscribes, so
 * that no signal meets unmeasured items. A show signal acts on its own flags; a hide signal asks
 * both window managers whether a window still needs the effect. SetUIVisibility holds the current
 * state and builds one sequence for the items, with DoUIAnimationSequence supplying each item's
 * part.
 */
#include "ui/menu/home/home_screen.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/math/codecs.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/framework/windows/window_signals.h"

namespace Game {

namespace {

/// Closer than this, an item stands where it shows.
constexpr float SamePlace = 0.00001f;
/// The share of the slide that the pull before it takes.
constexpr float HidePullShare = 0.3f;

bool NamesAny(const std::vector<std::string>& parts, const IWindow* window) {
    if (window == nullptr) {
        return false;
    }
    // The name is that of the window's real class, not of IWindow. A part matches anywhere in it,
    // with case. An empty list matches nothing, an empty part every window.
    const std::string name = NameOf(typeid(*window));
    return std::ranges::any_of(parts, [&](const std::string& part) { return name.find(part) != std::string::npos; });
}

}  // namespace

const ComponentType<HomeScreen> homeScreenType;

void HomeScreen::HidingUiItemsSettings::Describe(Fields& fields) {
    fields("RectTransform", RectTransform);
    fields("CanvasGroup", CanvasGroup);
    fields("AnimationType", AnimationType);
    fields("Duration", Duration);
    fields("ShowDelay", ShowDelay);
    fields("HideDelay", HideDelay);
    fields("HideOffset", HideOffset);
    fields("Ease", Ease);
    fields("Direction", Direction);
    fields("IgnoreWindowsIn", IgnoreWindowsIn);
    fields("IgnoreWindowsOut", IgnoreWindowsOut);
}

void HomeScreen::Describe(Fields& fields) {
    fields("BlurContent", _blurContent);
    fields("HidingUiItems", _hidingUiItems);
}

void HomeScreen::Construct() {
    if (_blurContent == nullptr) {
        throw std::runtime_error("[HomeScreen] Blur content not found");
    }
    // The layer is shown and hidden by its active flag alone, so its alpha is fixed at full here.
    _blurContent->SetAlpha(1);
    SetBlur(false);
    _uiVisibility = true;
}

void HomeScreen::Initialize() {
    for (HidingUiItemsSettings& item : _hidingUiItems) {
        if (item.RectTransform == nullptr) {
            continue;
        }
        const Vector3 position = item.RectTransform->Object().GetLocalPosition();
        const Vector2 size = item.RectTransform->GetSize();
        item.VisibleLocalPosition = position;
        // An item 200 high at Y 300 with direction (0, 1) hides at Y 500. The size is taken here
        // only, so a later resize does not move the hidden place.
        item.UnVisibleLocalPosition = {position.X + item.Direction.X * size.X, position.Y + item.Direction.Y * size.Y,
                                       position.Z};
    }
    _signalBus->Subscribe(this, &HomeScreen::OnWindowShow);
    _signalBus->Subscribe(this, &HomeScreen::OnWindowHide);
}

void HomeScreen::OnDestroy() {
    _signalBus->UnsubscribeAll(this);
}

void HomeScreen::SetBlur(bool isOn) {
    _blurContent->Object().SetActive(isOn);
}

void HomeScreen::OnWindowShow(const WindowShowSignal& signal) {
    if (!_uiVisibility) {
        return;
    }
    if (signal.IsBlur) {
        SetBlur(true);
    }
    if (signal.IsHideMenuUI) {
        SetUIVisibility(false, signal.Window);
    }
}

void HomeScreen::OnWindowHide(const WindowHideSignal& signal) {
    // The closed window's own flags do not settle it, since another window in either manager may
    // ask for the same effect.
    if (!IsAnyShowing(&IWindow::IsBlurOnShow)) {
        SetBlur(false);
    }
    if (!IsAnyShowing(&IWindow::IsHideMenuUIOnShow)) {
        SetUIVisibility(true, signal.Window);
    }
}

bool HomeScreen::IsAnyShowing(bool (IWindow::*asks)() const) const {
    const auto does = [asks](const IWindow* window) { return (window->*asks)(); };
    return std::ranges::any_of(_windowManager->GetShowingWindows(), does) ||
           std::ranges::any_of(_menuWindowManager->GetShowingWindows(), does);
}

void HomeScreen::SetUIVisibility(bool isVisible, const IWindow* window) {
    // A repeated request must not restart a slide that is under way.
    if (isVisible == _uiVisibility) {
        return;
    }
    _uiVisibility = isVisible;
    if (_hidingUiItems.empty()) {
        return;
    }
    const TweenSequence sequence = Tweens::Sequence(this);
    for (const HidingUiItemsSettings& item : _hidingUiItems) {
        if (item.RectTransform == nullptr) {
            continue;
        }
        SceneObject& object = item.RectTransform->Object();
        const std::vector<std::string>& ignored = isVisible ? item.IgnoreWindowsOut : item.IgnoreWindowsIn;
        if (NamesAny(ignored, window) || item.AnimationType == UiItemAnimationType::None) {
            object.SetActive(isVisible);
            continue;
        }
        const bool isInPlace = Distance(object.GetLocalPosition(), item.VisibleLocalPosition) < SamePlace;
        // Such an item was switched off where it stood, so it only needs switching on. An item
        // that slid away stays active and takes the path below.
        if (isVisible && !object.IsActiveSelf() && isInPlace) {
            object.SetActive(true);
            continue;
        }
        // Tweens still running on the item are completed first, since the hiding part measures its
        // pull from where the object stands at this moment.
        Tweens::Complete(&object);
        Tweens::Complete(item.CanvasGroup);
        // Each part is inserted at its own delay instead of appended, so the items overlap: delays
        // of 0 and 0.2 start 0.2 seconds apart whatever the durations.
        sequence.Insert(isVisible ? item.ShowDelay : item.HideDelay, DoUIAnimationSequence(item, isVisible));
    }
}

TweenSequence HomeScreen::DoUIAnimationSequence(const HidingUiItemsSettings& item, bool isVisible) {
    const TweenSequence sequence = Tweens::Sequence(this);
    if (item.AnimationType != UiItemAnimationType::Move) {
        return sequence;
    }
    SceneObject* object = &item.RectTransform->Object();
    if (isVisible) {
        sequence.Append(Tweens::LocalMove(this, object, item.VisibleLocalPosition, item.Duration))
            .Insert(0, Tweens::Fade(this, item.CanvasGroup, 1, item.Duration))
            .SetEase(item.Ease);
        return sequence;
    }
    // With direction (0, 1) and offset 20 the item first drops 20 units, then leaves upwards.
    const Vector2 pull = item.Direction * item.HideOffset;
    const Vector3 pulled = object->GetLocalPosition() - Vector3{pull.X, pull.Y, 0};
    // For a duration of 0.4 the pull takes 0.4 * 0.3 = 0.12 seconds and the slide 0.4, 0.52 in
    // all. The fade starts with the pull and so ends 0.12 seconds before the slide.
    sequence.Append(Tweens::LocalMove(this, object, pulled, item.Duration * HidePullShare))
        .Append(Tweens::LocalMove(this, object, item.UnVisibleLocalPosition, item.Duration))
        .Insert(0, Tweens::Fade(this, item.CanvasGroup, 0, item.Duration));
    return sequence;
}

}  // namespace Game
