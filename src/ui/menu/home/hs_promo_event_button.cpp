/*
 * The promotion manager decides whether the button is visible and supplies its picture and text.
 * UpdateState copies these on creation and after each update signal, and a tap is passed on to the
 * manager before the window opens.
 */
#include "ui/menu/home/hs_promo_event_button.h"

#include "config/liveops/live_ops_signals.h"
#include "config/liveops/promo_game_event_manager.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/images/image.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/menu/promo/promo_game_window.h"

namespace Game {

const ComponentType<HSPromoEventButton> hsPromoEventButtonType;

void HSPromoEventButton::Describe(Fields& fields) {
    HomeScreenButton::Describe(fields);
    fields("ButtonImage", _buttonImage);
    fields("ButtonText", _buttonText);
}

void HSPromoEventButton::OnCreate() {
    HomeScreenButton::OnCreate();
    UpdateState();
    // The handler takes no signal data: the signal only says that something changed, and
    // UpdateState reads the rest from the manager.
    _signalBus->Subscribe<PromoGameEventUpdateSignal>(this, [this] { OnPromoGameEventUpdate(); });
}

void HSPromoEventButton::OnPromoGameEventUpdate() {
    UpdateState();
}

void HSPromoEventButton::UpdateState() {
    const bool isShown = _promoGameEventManager->IsShowPromoRequired();
    _button->Object().SetActive(isShown);
    // Picture and text are fetched only for a visible button; a hidden one keeps its old ones
    // unseen until it is shown again.
    if (isShown) {
        _buttonImage->SetSprite(_promoGameEventManager->ButtonSprite);
        _buttonText->SetText(_promoGameEventManager->ButtonText());
    }
}

void HSPromoEventButton::OnButtonClick() {
    HomeScreenButton::OnButtonClick();
    _promoGameEventManager->OnButtonClick();
    _menuWindowManager->Show<PromoGameWindow>();
}

}  // namespace Game
