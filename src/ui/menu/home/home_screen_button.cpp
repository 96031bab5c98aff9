/*
 * Ties a home button's click and window handlers to its object's life: OnCreate hooks them up and
 * OnDestroy takes them down. The badge follows CountNotifications whenever UpdateNotification
 * runs. A button that calls RegisterEffectTarget also becomes a landing place for display effects,
 * which shake it on arrival, until OnDestroy withdraws it.
 */
#include "ui/menu/home/home_screen_button.h"

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "fx/installers/ui_display_signals.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/window_signals.h"

namespace Game {

namespace {

/// Beyond this the badge shows "9+".
constexpr int MaxShownNotifications = 9;
constexpr float ShakeSeconds = 1;
// Only Y has a strength, so the button shakes up and down, not sideways.
constexpr Vector3 ShakeStrength{0, 5, 0};
constexpr int ShakeVibrato = 10;
constexpr float ShakeRandomness = 90;

}  // namespace

void HomeScreenButton::Describe(Fields& fields) {
    fields("Button", _button);
    fields("CanNotificate", _canNotificate);
    fields("Notification", _notification);
    fields("CanNotificateCount", _canNotificateCount);
    fields("NotificationText", _notificationText);
}

bool HomeScreenButton::Interactable() const {
    return _button->Interactable();
}

void HomeScreenButton::SetInteractable(bool isInteractable) {
    _button->SetInteractable(isInteractable);
}

void HomeScreenButton::OnCreate() {
    UpdateNotification();
    _button->onClick.Add(this, &HomeScreenButton::OnButtonClick);
    _signalBus->Subscribe(this, &HomeScreenButton::OnWindowShow);
    _signalBus->Subscribe(this, &HomeScreenButton::OnWindowHide);
}

void HomeScreenButton::OnDestroy() {
    _button->onClick.Remove(this);
    _signalBus->UnsubscribeAll(this);
    // Set only by RegisterEffectTarget; a button that never registered has no type to withdraw.
    if (_effectTarget) {
        _signalBus->Fire(UIDisplayEffectUnregisterSignal{*_effectTarget});
    }
}

void HomeScreenButton::RegisterEffectTarget(UIDisplayElementType type) {
    _effectTarget = type;
    // The flights belong to the project and may land after the menu has gone.
    const auto shake = [self = Weak<HomeScreenButton>(this)] {
        if (HomeScreenButton* button = self.Get()) {
            button->DoShake();
        }
    };
    // The middle of the button, wherever its pivot lies: a button anchored to the bottom bar has its pivot on its
    // lower edge, where the icons would land half off it.
    const Vector2 middle = RectTransform::Of(Object()).GetWorldRect().Center();
    // The place is measured at the call, so register once the layout has put the button where it
    // belongs.
    const Vector3 target{middle.X, middle.Y, Object().GetPosition().Z};
    _signalBus->Fire(UIDisplayEffectRegisterSignal{type, {target, shake}});
}

void HomeScreenButton::UpdateNotification() {
    if (!_canNotificate || _notification == nullptr) {
        return;
    }
    // Off first, so that a count of zero or less leaves no stale badge behind.
    _notification->SetActive(false);
    const int count = CountNotifications();
    if (count < 1) {
        return;
    }
    _notification->SetActive(true);
    if (_canNotificateCount && _notificationText != nullptr) {
        _notificationText->SetText(count <= MaxShownNotifications ? Format("{0}", count) : "9+");
    }
}

void HomeScreenButton::DoShake() {
    // When several icons land in quick succession, the shake in progress goes on and the later
    // ones are dropped. Another tween on the object blocks the shake as well.
    if (Tweens::IsTweening(&Object())) {
        return;
    }
    Tweens::ShakePosition(this, &Object(), ShakeStrength, ShakeSeconds, ShakeVibrato, ShakeRandomness);
}

}  // namespace Game
