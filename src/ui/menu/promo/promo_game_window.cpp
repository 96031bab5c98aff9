/*
 * Presents a cross-promotion from the state of the promo manager and acts on its single button.
 * The texts and picture are read again on each showing and on each update signal, so the window
 * keeps no copy of the promotion's state. A press either opens the link or, once a reward is due,
 * passes the coins to the chest window, whose claim ends the event.
 */
#include "ui/menu/promo/promo_game_window.h"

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
#include "ui/framework/windows/window_manager.h"
#include "ui/menu/chest/chest_window.h"

namespace Game {

const ComponentType<PromoGameWindow> promoGameWindowType;

void PromoGameWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields("GameBackground", _gameBackground);
    fields("TitleText", _titleText);
    fields("WindowText", _windowText);
    fields("ButtonText", _buttonText);
    fields("PlayButton", _playButton);
}

void PromoGameWindow::Initialize() {
    BaseWindow::Initialize();
    _playButton->onClick.Add(this, &PromoGameWindow::OnButtonClick);
    // The subscription lasts from Initialize to Dispose, not just while the window is shown, so a
    // hidden window is refreshed as well.
    _signalBus->Subscribe<PromoGameEventUpdateSignal>(this, [this] { OnPromoGameEventUpdate(); });
}

void PromoGameWindow::Dispose() {
    BaseWindow::Dispose();
    _playButton->onClick.Remove(this);
    _signalBus->Unsubscribe<PromoGameEventUpdateSignal>(this);
}

void PromoGameWindow::OnShowBegin(const WindowArgs& args) {
    BaseWindow::OnShowBegin(args);
    UpdateState();
}

void PromoGameWindow::OnPromoGameEventUpdate() {
    UpdateState();
}

void PromoGameWindow::UpdateState() {
    const PromoGameEventManager& promo = *_promoGameEventManager;
    // The service's picture fills its frame in its own proportions, whatever size the operator drew it at.
    if (promo.WindowSprite) {
        _gameBackground->SetSprite(promo.WindowSprite);
    }
    _titleText->SetText(promo.WindowTitle());
    _windowText->SetText(promo.WindowText());
    const bool isRewardDue = promo.IsRewardRequired && promo.IsNeedGiveReward;
    _buttonText->SetText(isRewardDue ? promo.WindowGetRewardButton() : promo.WindowPlayButton());
}

void PromoGameWindow::OnButtonClick() {
    PromoGameEventManager& promo = *_promoGameEventManager;
    MenuWindowManager* menu = _menuWindowManager.Get();
    // No reward is due yet, so the press follows the link. With no reward promised the event ends
    // at once and the window hides; otherwise both stay, and a later update signal can change the
    // button.
    if (!promo.IsNeedGiveReward) {
        promo.OpenLink();
        if (!promo.IsRewardRequired) {
            promo.EndEvent();
            if (menu) {
                menu->Hide(*this);
            }
        }
        return;
    }
    auto reward = std::make_shared<ChestWindowPromoGameRewardParams>();
    reward->CoinsReward = promo.CoinsReward;
    // The event ends when the chest's claim callback runs, not on this press. The lambda holds the
    // manager rather than the window, so the manager must outlive the chest's parameters.
    reward->ClaimChestCallback = [&promo] { promo.EndEvent(); };
    _windowManager->Show<ChestWindow>({ChestWindow::WindowParams{
        .WindowType = ChestWindow::ChestWindowType::PromoGameReward, .AdditionalParams = std::move(reward)}});
    if (menu) {
        menu->Hide(*this);
    }
}

}  // namespace Game
