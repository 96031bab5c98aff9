/*
 * Listens for hammer strikes and passes the matching ones to the trader as a trade. The trader's
 * gift is copied once in Initialize, and each struck object's cost is compared with that copy.
 */
#include "interactables/kinds/trade/trader_hammer_handler.h"

#include "engine/container/signal_bus.h"
#include "interactables/framework/providers/hammer_bonus_provider.h"
#include "interactables/kinds/trade/trader_state_controller.h"
#include "level/vocabulary/balance_settings.h"
#include "level/vocabulary/balance_settings_provider.h"
#include "meta/bonuses/bonus_signals.h"

namespace Game {

namespace {

/// The balance of whatever the object is now, or null.
template <class Object>
const BalanceSettings* BalanceOf(const Object* object) {
    // A dynamic_cast of a null pointer yields null, so a null object simply has no balance.
    const auto* balanced = dynamic_cast<const IBalanceSettingsProvider*>(object);
    return balanced != nullptr ? balanced->GetBalanceSettings() : nullptr;
}

}  // namespace

void TraderHammerHandler::Initialize() {
    _signalBus->Subscribe(this, &TraderHammerHandler::OnHammerApplied);
    if (const BalanceSettings* balance = BalanceOf(&*_traderController)) {
        _giveResources = balance->Give;
    }
}

void TraderHammerHandler::OnHammerApplied(const HammerBonusApplied& signal) {
    const BalanceSettings* hammered = BalanceOf(signal.Target);
    // Both sides must have exactly one stack. An object that costs two kinds, or a trader whose
    // gift list stayed empty, is ignored; amounts are not compared.
    if (hammered == nullptr || hammered->Cost.size() != 1 || _giveResources.size() != 1) {
        return;
    }
    if (hammered->Cost.front().ResourceType != _giveResources.front().ResourceType) {
        return;
    }
    if (auto* trader = dynamic_cast<TraderStateController*>(&*_traderController)) {
        trader->ForceDecreaseCount();
    }
}

}  // namespace Game
