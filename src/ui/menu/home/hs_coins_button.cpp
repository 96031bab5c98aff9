#include "ui/menu/home/hs_coins_button.h"

#include "core/timing/format_helper.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/text/text.h"
#include "fx/installers/ui_display_signals.h"
#include "meta/currency/coin_manager.h"
#include "meta/currency/coin_signals.h"

namespace Game {

const ComponentType<HSCoinsButton> hsCoinsButtonType;

void HSCoinsButton::Describe(Fields& fields) {
    HomeScreenButton::Describe(fields);
    fields("CoinsValue", _coinsValue);
}

void HSCoinsButton::OnCreate() {
    HomeScreenButton::OnCreate();
    ShowBalance();
    _signalBus->Subscribe(this, &HSCoinsButton::OnCoinsUpdated);
    // TODO: open PremiumMarketWindow on the project's windows once the shop exists; until then it takes no taps.
    SetInteractable(false);
    RegisterEffectTarget(UIDisplayElementType::CoinCounter);
}

void HSCoinsButton::OnCoinsUpdated(const CoinsUpdatedSignal& /*signal*/) {
    ShowBalance();
}

void HSCoinsButton::ShowBalance() {
    _coinsValue->SetText(FormatHelper::FormatCoins(_coinManager->GetCount()));
}

}  // namespace Game
