/*
 * Keeps a pointer to the economy preset that matches the group in the active save. The pointer is
 * set at construction and chosen again whenever the save is reloaded or the experiment settings
 * change, so a reference taken earlier may belong to the preset that applied before.
 */
#include "shop/economic_system.h"

#include "config/experiments/ab_test_signals.h"
#include "core/platform/game_platform_helper.h"
#include "engine/container/signal_bus.h"
#include "save/save_manager.h"
#include "save/save_signals.h"
#include "shop/economy.h"

namespace Game {

void EconomicSystem::Construct() {
    ChangeEconomy();
    _signalBus->Subscribe(this, &EconomicSystem::OnSaveReload);
    _signalBus->Subscribe(this, &EconomicSystem::OnABTestSettingsChanged);
}

void EconomicSystem::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

const Economy& EconomicSystem::CurrentEconomy() {
    // Chooses on demand if nothing has been chosen yet, so the dereference below never meets a
    // null pointer.
    if (!_currentEconomy) {
        ChangeEconomy();
    }
    return *_currentEconomy;
}

const Economy& EconomicSystem::GetEconomyByGroup(EconomyGroup group) const {
    const Economics& economics = **_economics;
    // Comes before the switch, so the group has no effect on desktop: E4 gives
    // `InflationIncreased` there and `InflationDecreased` elsewhere.
    if (GamePlatformHelper::IsDesktopPlatform()) {
        return economics.InflationIncreased;
    }
    switch (group) {
        case EconomyGroup::E2:
            return economics.Inflation;
        case EconomyGroup::E3:
            return economics.InflationIncreased;
        case EconomyGroup::E4:
            return economics.InflationDecreased;
        case EconomyGroup::E5:
            return economics.InflationNew;
        // E1 shares the return below with any value that the switch does not name.
        case EconomyGroup::E1:
            break;
    }
    return economics.Current;
}

void EconomicSystem::ChangeEconomy() {
    _currentEconomy = &GetEconomyByGroup(_saveManager->GetActiveStorage().GetEconomyGroup());
}

bool EconomicSystem::UseCurrentEconomy() const {
    return GamePlatformHelper::IsDesktopPlatform();
}

void EconomicSystem::OnSaveReload(const SaveReloadSignal& /*signal*/) {
    ChangeEconomy();
}

void EconomicSystem::OnABTestSettingsChanged(const ABTestSettingsChangedSignal& /*signal*/) {
    ChangeEconomy();
}

}  // namespace Game
