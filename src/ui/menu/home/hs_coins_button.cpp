/*
 * Writes the coin manager's formatted balance into a text at creation and again on each coins
 * signal, and opens the market window on a tap.
 */
#include "ui/menu/home/hs_coins_button.h"

#include "core/timing/format_helper.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/text/text.h"
#include "fx/installers/ui_display_signals.h"
#include "meta/currency/coin_manager.h"
#include "meta/currency/coin_signals.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/menu/shop/premium_market_window.h"

namespace Game {

const ComponentType<HSCoinsButton> hsCoinsButtonType;

void HSCoinsButton::Describe(Fields& fields) {
    HomeScreenButton::Describe(fields);
    fields("CoinsValue", _coinsValue);
}

void HSCoinsButton::OnCreate() {
    HomeScreenButton::OnCreate();
    // The balance is written at once because the signal reports only later changes; without this
    // the text would keep its scene content until the first one.
    ShowBalance();
    _signalBus->Subscribe(this, &HSCoinsButton::OnCoinsUpdated);
    RegisterEffectTarget(UIDisplayElementType::CoinCounter);
}

void HSCoinsButton::OnButtonClick() {
    HomeScreenButton::OnButtonClick();
    _windowManager->Show<PremiumMarketWindow>();
}

void HSCoinsButton::OnCoinsUpdated(const CoinsUpdatedSignal& /*signal*/) {
    // The signal serves only as a trigger, and its payload is left unread.
    ShowBalance();
}

void HSCoinsButton::ShowBalance() {
    _coinsValue->SetText(FormatHelper::FormatCoins(_coinManager->GetCount()));
}

}  // namespace Game
