/*
 * Keeps the coin balance in memory and copies each change into the active save storage. A change
 * runs one way: alter the count, announce it, write the storage, ask for a save, then fire
 * CoinsSaveSignal. A reload runs the other way, from storage to memory, and is announced without
 * being saved again.
 */
#include "meta/currency/coin_manager.h"

#include <algorithm>
#include <cstdlib>

#include "devtools/cheats/cheat_system.h"
#include "engine/container/signal_bus.h"
#include "meta/currency/coin_signals.h"
#include "save/save_manager.h"
#include "save/save_signals.h"
#include "shop/economic_system.h"
#include "shop/economy.h"

namespace Game {

namespace {

constexpr std::string_view CheatId = "coins_modify";

}  // namespace

void CoinManager::Construct() {
    _currentCount = ReadBalance();
    _signalBus->Subscribe(this, &CoinManager::OnSaveReload);
    _cheatSystem->RegisterCheat({
        .Switchable = true,
        .Arguments = {100, 1000, 5000, -100, -1000, -5000},
        .Actions = {{[this](const CheatValue& value) {
            const int amount = value.As<int>();
            if (amount > 0) {
                Increase(amount, true);
            } else {
                // Decrease subtracts its argument, so the cheat's -100 must arrive as 100.
                Decrease(std::abs(amount));
            }
        }}},
        .Id = std::string(CheatId),
        .LocalKitId = "ui.windows.dev_menu.cheat.coins.modify",
    });
}

void CoinManager::Dispose() {
    _signalBus->UnsubscribeAll(this);
    // The registered action captures this manager, so it must not outlive it.
    _cheatSystem->UnregisterCheat(std::string(CheatId));
}

void CoinManager::Increase(int count, bool fireSignal) {
    _currentCount += count;
    // A silent increase holds back only CoinsUpdatedSignal; the balance is still saved and
    // CoinsSaveSignal still fires.
    if (fireSignal) {
        FireUpdated();
    }
    SaveCoins();
}

void CoinManager::Decrease(int count) {
    // The amount taken is capped at the balance: with 30 coins, a decrease of 100 takes 30 and
    // leaves 0.
    _currentCount -= std::min(_currentCount, count);
    FireUpdated();
    SaveCoins();
}

void CoinManager::SetCoins(int count) {
    _currentCount = count;
    FireUpdated();
    SaveCoins();
}

int CoinManager::GetCoinsPerLevel() {
    return _economicSystem->CurrentEconomy().CoinSettings.CoinsPerLevel;
}

int CoinManager::ReadBalance() {
    return _saveManager->GetActiveStorage().GetCoinCount(
        _economicSystem->CurrentEconomy().CoinSettings.StartCoinsValue);
}

void CoinManager::SaveCoins() {
    _saveManager->GetActiveStorage().SetCoinCount(_currentCount);
    _saveManager->Save(false);
    _signalBus->Fire(CoinsSaveSignal{});
}

void CoinManager::FireUpdated() {
    _signalBus->Fire(CoinsUpdatedSignal{.Count = _currentCount, .UpdateAnalytics = true});
}

void CoinManager::OnSaveReload(const SaveReloadSignal& /*signal*/) {
    _currentCount = ReadBalance();
    FireUpdated();
}

}  // namespace Game
