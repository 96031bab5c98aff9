/*
 * Waits across updates until the level settings are initialized, then goes through the manager's
 * bonuses and fires signals for those the current level has unlocked. SetOption supplies the
 * managers and the bus, and Dispose drops them. For each bonus the resume or cancel signal goes
 * out before the slot signal.
 */
#include "scripting/actions/input/tutorial_bonus_toggle.h"

#include "engine/container/di_container.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "level/settings/level_settings_manager.h"
#include "meta/bonuses/bonus.h"
#include "meta/bonuses/bonus_manager.h"
#include "meta/bonuses/bonus_signals.h"
#include "ui/level/bonus/bonus_panel_signals.h"

namespace Game {

namespace {

const GraphActionType<TutorialBonusToggle> tutorialBonusToggleType;

}  // namespace

void TutorialBonusToggle::Describe(Fields& fields) {
    fields("Toggle", Toggle);
}

void TutorialBonusToggle::SetOption(DiContainer& container) {
    _levelSettingsManager = container.TryResolve<LevelSettingsManager>();
    _bonusManager = container.TryResolve<BonusManager>();
    _signalBus = &container.GetSignalBus();
}

void TutorialBonusToggle::Dispose() {
    _levelSettingsManager = nullptr;
    _bonusManager = nullptr;
    _signalBus = nullptr;
}

void TutorialBonusToggle::OnUpdate() {
    // Only settings that exist but are not ready hold the action back; null settings fall through,
    // finish it and fire nothing.
    if (_levelSettingsManager && !_levelSettingsManager->IsInitialized()) {
        return;
    }
    Finish();
    if (!_levelSettingsManager || !_bonusManager || !_signalBus) {
        return;
    }
    const int level = _levelSettingsManager->GetCurrentLevel();
    for (const std::shared_ptr<IBonus>& bonus : _bonusManager->GetBonuses()) {
        // The unlock level itself counts as unlocked: at level 5, a bonus with UnlockLevel 5 is
        // signalled and one with 6 is skipped.
        if (bonus->BalanceSettings().UnlockLevel > level) {
            continue;
        }
        const BonusType type = bonus->Settings().Type;
        if (Toggle) {
            _signalBus->Fire(ResumeBonusSignal{.BonusType = type});
        } else {
            _signalBus->Fire(CancelBonusSignal{.BonusType = type});
        }
        _signalBus->Fire(ToggleBonusSlotSignal{.BonusType = type, .Enabled = Toggle});
    }
}

}  // namespace Game
