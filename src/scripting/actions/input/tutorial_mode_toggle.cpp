/*
 * Waits until the level settings are initialized, then applies the tutorial's limits in one
 * update: prediction first, then task cancelling, then the bonuses. The first two go through
 * direct calls, the bonuses through signals on the bus. SetOption must have found every
 * collaborator, or the action finishes and changes nothing.
 */
#include "scripting/actions/input/tutorial_mode_toggle.h"

#include "engine/container/di_container.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "level/settings/level_settings_manager.h"
#include "map/tasks/task_cancel_control.h"
#include "map/tasks/task_prediction_provider.h"
#include "meta/bonuses/bonus.h"
#include "meta/bonuses/bonus_manager.h"
#include "meta/bonuses/bonus_signals.h"
#include "ui/level/bonus/bonus_panel_signals.h"

namespace Game {

namespace {

const GraphActionType<TutorialModeToggle> tutorialModeToggleType;

// Bonus types outside this list get no signal from this action, whichever way it is switched.
constexpr BonusType TaughtBonuses[] = {BonusType::MultifunctionalHammer, BonusType::FireworksStrikeBonus,
                                       BonusType::QuickResources};

}  // namespace

void TutorialModeToggle::Describe(Fields& fields) {
    fields("Toggle", Toggle);
    fields("AllowBonuses", AllowBonuses);
    fields("AllowCancel", AllowCancel);
    fields("AllowPause", AllowPause);
    fields("AllowPrediction", AllowPrediction);
}

void TutorialModeToggle::SetOption(DiContainer& container) {
    _taskPredictionProvider = container.TryResolve<ITaskPredictionProvider>();
    _taskCancelControl = container.TryResolve<ITaskCancelControl>();
    _levelSettingsManager = container.TryResolve<LevelSettingsManager>();
    _bonusManager = container.TryResolve<BonusManager>();
    _signalBus = &container.GetSignalBus();
}

void TutorialModeToggle::Dispose() {
    _taskPredictionProvider = nullptr;
    _taskCancelControl = nullptr;
    _levelSettingsManager = nullptr;
    _bonusManager = nullptr;
    _signalBus = nullptr;
}

// Uses both managers unchecked, so it relies on the null check in OnUpdate. A bonus that the
// manager does not return counts as locked.
bool TutorialModeToggle::IsUnlocked(BonusType type) const {
    const std::shared_ptr<IBonus> bonus = _bonusManager->GetBonus(type);
    return bonus && _levelSettingsManager->GetCurrentLevel() >= bonus->BalanceSettings().UnlockLevel;
}

void TutorialModeToggle::ShowUnlockedSlots() {
    for (const BonusType type : TaughtBonuses) {
        if (IsUnlocked(type)) {
            _signalBus->Fire(ToggleBonusSlotSignal{.BonusType = type, .Enabled = true});
        }
    }
}

// There is no unlock check here, so locked bonuses get both signals too.
void TutorialModeToggle::PutBonusesAway() {
    for (const BonusType type : TaughtBonuses) {
        _signalBus->Fire(CancelBonusSignal{.BonusType = type});
        _signalBus->Fire(ToggleBonusSlotSignal{.BonusType = type, .Enabled = false});
    }
}

void TutorialModeToggle::OnUpdate() {
    if (_levelSettingsManager && !_levelSettingsManager->IsInitialized()) {
        return;
    }
    Finish();
    // One null collaborator skips the whole switch, so the mode is not applied in part.
    if (!_levelSettingsManager || !_taskPredictionProvider || !_taskCancelControl || !_bonusManager || !_signalBus) {
        return;
    }
    // AllowPrediction matters only while Toggle is on. As it starts out true, entering the mode
    // with the defaults leaves prediction enabled.
    if (Toggle && !AllowPrediction) {
        _taskPredictionProvider->DisablePrediction();
    } else {
        _taskPredictionProvider->EnablePrediction();
    }
    // Leaving the mode allows cancelling again whatever AllowCancel holds.
    _taskCancelControl->ToggleCancel(Toggle ? AllowCancel : true);
    if (!Toggle || AllowBonuses) {
        ShowUnlockedSlots();
    } else {
        PutBonusesAway();
    }
}

}  // namespace Game
