/*
 * Answers one developer command by raising the counts of bonuses and boosters. The command arrives
 * through the signal bus, the grants go straight to the two managers, and a single update signal
 * follows both loops instead of one for each grant.
 */
#include "devtools/mode/dev_mode_bonuses_handler.h"

#include "devtools/mode/dev_mode_signals.h"
#include "engine/container/signal_bus.h"
#include "meta/bonuses/bonus.h"
#include "meta/bonuses/bonus_manager.h"
#include "meta/bonuses/bonus_signals.h"
#include "meta/boosters/booster.h"
#include "meta/boosters/booster_manager.h"
#include "ui/framework/windows/window_manager_mirrors.h"
#include "ui/level/pause/pause_window.h"

namespace Game {

namespace {

constexpr int GrantedCount = 10;

}  // namespace

void DevModeBonusesHandler::Initialize() {
    _signalBus->Subscribe(this, &DevModeBonusesHandler::OnCommand);
}

void DevModeBonusesHandler::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

void DevModeBonusesHandler::OnCommand(const DevModeCommandSignal& signal) {
    // The signal carries every command, so the others are dropped here. Both managers must be
    // present: with one missing, nothing is granted from the other either.
    if (signal.Command != ECommand::Bonuses || !_bonusManager || !_boosterManager) {
        return;
    }
    PauseWindow::HideIfShowing(_windowManager ? _windowManager->GetManager() : nullptr);
    for (const std::shared_ptr<IBonus>& bonus : _bonusManager->GetBonuses()) {
        _bonusManager->IncreaseBonusCount(bonus->Settings().Type, GrantedCount);
    }
    for (const std::shared_ptr<IBooster>& booster : _boosterManager->GetBonuses()) {
        _boosterManager->IncreaseBoosterCount(booster->Settings().Type, GrantedCount);
    }
    // The bonus panel looks again.
    _signalBus->Fire(UpdateBonusSignal{.BonusType = BonusType::Acceleration});
}

}  // namespace Game
